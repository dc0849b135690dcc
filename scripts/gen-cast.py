#!/usr/bin/env python3
"""Writes the cast from assets/roster/cast-table.json.

For every hero of the table with "generate": true it writes
  assets/skeletons/<key>.json                    the figure: proportions, hair, outfit, skins
  assets/animators/player_<key>.json             the player's technique clips
  assets/resources/Fighters/<Name>/Player.json   the player template
  assets/resources/Fighters/<Name>/Enemy.json    the enemy template
  assets/resources/Fighters/<Name>/<shot>.json   the hero's own projectiles
and for every henchman kind assets/resources/Fighters/Henchmen/<Name>/Enemy.json. Heroes 1-4
keep their hand-made templates; their table rows give only the roster record. Last it writes
assets/roster/heroes.json and assets/roster/henchmen.json.

Run it from anywhere: python3 scripts/gen-cast.py; then check the files in.
"""

import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Chakra glow colours in the order the charge-effect table lists them.
GLOWS = ["Rose", "Aqua", "green", "red", "Golden", "blue", "purple"]

# What each element looks like: (bright core, rim) colours of its projectiles and beams.
ELEMENTS = {
    "fire": ([1, 0.92, 0.6], [1, 0.42, 0.1]),
    "water": ([0.8, 0.95, 1], [0.2, 0.55, 1]),
    "wind": ([0.85, 1, 0.9], [0.35, 0.95, 0.65]),
    "stone": ([0.85, 0.75, 0.55], [0.55, 0.4, 0.25]),
    "storm": ([0.95, 0.95, 1], [0.55, 0.45, 1]),
    "shadow": ([0.85, 0.75, 1], [0.45, 0.2, 0.75]),
    "ice": ([0.92, 1, 1], [0.5, 0.85, 1]),
    "light": ([1, 1, 0.85], [1, 0.8, 0.25]),
    "blood": ([1, 0.75, 0.75], [0.8, 0.08, 0.2]),
    "venom": ([0.9, 1, 0.7], [0.45, 0.8, 0.1]),
    "sand": ([1, 0.95, 0.75], [0.85, 0.65, 0.3]),
    "spirit": ([1, 0.85, 1], [0.95, 0.4, 0.8]),
}
BLASTS = {
    "fire": "Fire Blast", "water": "Water Blast", "wind": "Wave Blast", "stone": "Rock Blast",
    "storm": "Wave Blast", "shadow": "Blast", "ice": "Water Blast", "light": "Blast",
    "blood": "Fire Blast", "venom": "Wave Blast", "sand": "Rock Blast", "spirit": "Blast",
}

# Figure builds: multipliers of the shared figure's (torso length, limb length, limb width,
# torso width, head radius) and the template's display scale (x, y).
BUILDS = {
    "standard": (1.0, 1.0, 1.0, 1.0, 1.0, (1.0, 1.0)),
    "slim": (1.05, 1.06, 0.8, 0.85, 0.95, (0.92, 1.06)),
    "broad": (1.0, 0.96, 1.25, 1.35, 1.0, (1.08, 1.02)),
    "stocky": (0.88, 0.86, 1.2, 1.25, 1.1, (1.12, 0.92)),
    "tall": (1.12, 1.14, 0.95, 1.0, 0.92, (0.95, 1.14)),
    "heavy": (0.98, 0.92, 1.45, 1.6, 1.05, (1.15, 1.05)),
    "wiry": (0.95, 1.1, 0.75, 0.8, 1.0, (0.9, 1.0)),
    "small": (0.9, 0.9, 0.9, 0.9, 1.15, (0.86, 0.88)),
}


def rnd(v):
    if isinstance(v, float):
        return round(v, 3)
    if isinstance(v, list):
        return [rnd(x) for x in v]
    if isinstance(v, dict):
        return {k: rnd(x) for k, x in v.items()}
    return v


def write(rel, data, compact=False):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dumps(data) if compact else lines(data)
    with open(path + ".tmp", "w") as f:
        f.write(text + "\n")
    os.replace(path + ".tmp", path)


def dumps(data):
    """One line per component and child, like the hand-made templates."""
    data = rnd(data)
    obj = data["object"]
    head = {k: v for k, v in obj.items() if k not in ("components", "children")}
    lines = ['{"object": {']
    parts = [json.dumps(head)[1:-1]]
    for key in ("components", "children"):
        if key in obj:
            items = ",\n   ".join(json.dumps(c) for c in obj[key])
            parts.append('"%s": [\n   %s]' % (key, items))
    lines.append(" " + ",\n ".join(parts) + "}}")
    return "\n".join(lines)


def lines(data):
    """Top-level keys one per line; a list or map under them one item per line."""
    data = rnd(data)
    out = []
    for key, value in data.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            body = ",\n  ".join(json.dumps(v) for v in value)
            out.append(' "%s": [\n  %s]' % (key, body))
        elif isinstance(value, dict) and value and all(isinstance(v, (dict, list)) for v in value.values()):
            body = ",\n  ".join("%s: %s" % (json.dumps(k), json.dumps(v)) for k, v in value.items())
            out.append(' "%s": {\n  %s}' % (key, body))
        else:
            out.append(" %s: %s" % (json.dumps(key), json.dumps(value)))
    return "{\n" + ",\n".join(out) + "\n}"


def mix(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(3)]


def alpha(c, a):
    return list(c[:3]) + [a]


# --- Figures ---------------------------------------------------------------------------------


def figure(hero, base):
    torso_k, limb_k, width_k, body_k, head_k, _ = BUILDS[hero.get("build", "standard")]
    bones = []
    for b in base["bones"]:
        b = dict(b)
        if b["name"] == "torso":
            b["length"] = b["length"] * torso_k
        elif b["name"] == "head":
            b["x"] = b["x"] * torso_k
        elif b["name"].startswith("arm") and b["name"].endswith("_up"):
            b["x"] = b["x"] * torso_k
            b["length"] = b["length"] * limb_k
        elif b["name"].endswith("_low") or b["name"].startswith("leg"):
            if "x" in b and b["name"].endswith("_low"):
                b["x"] = b["x"] * limb_k
            b["length"] = b["length"] * limb_k
        bones.append(b)
    # Shorter or longer legs move the hip so the feet stay near the same place.
    slots = []
    gear = hero.get("gear", [])
    torso_len = 0.42 * torso_k
    if "cape" in gear:
        slots.append({"name": "cape", "bone": "torso", "shape": "polygon", "color": "cape",
                      "points": [[torso_len * 0.98, 0.05], [torso_len * 0.98, 0.2],
                                 [-0.42, 0.42], [-0.5, 0.14], [-0.1, 0.1]]})
    if "scarf" in gear:
        slots.append({"name": "scarfTail", "bone": "torso", "shape": "polygon", "color": "scarf",
                      "points": [[torso_len * 0.98, 0.02], [torso_len * 0.8, 0.08],
                                 [torso_len * 0.3, 0.4], [torso_len * 0.45, 0.52],
                                 [torso_len * 0.92, 0.2]]})
    if "blade" in gear:
        slots.append({"name": "bladeOnBack", "bone": "torso", "shape": "polygon", "color": "steel",
                      "points": [[torso_len + 0.28, 0.2], [torso_len + 0.31, 0.24],
                                 [-0.1, 0.02], [-0.13, -0.01]]})
    for s in base["slots"]:
        s = dict(s)
        if s["shape"] in ("limb",):
            s["width"] = s["width"] * width_k
            s["widthEnd"] = s.get("widthEnd", s["width"]) * width_k
        elif s["shape"] == "torso":
            s["width"] = s["width"] * body_k
            s["widthEnd"] = s["widthEnd"] * body_k
        elif s["shape"] == "head":
            s["radius"] = s["radius"] * head_k
            s["x"] = s["x"] * head_k
        elif s["shape"] == "fist":
            s["radius"] = s["radius"] * math.sqrt(width_k)
        slots.append(s)
        if s["name"] == "body" and "sash" in gear:
            slots.append({"name": "sash", "bone": "torso", "shape": "polygon", "color": "sash",
                          "points": [[torso_len * 0.92, -0.15 * body_k],
                                     [torso_len * 0.92, -0.05 * body_k],
                                     [torso_len * 0.1, 0.16 * body_k],
                                     [torso_len * 0.1, 0.05 * body_k]]})
        if s["name"] == "upperArmFront" and "pads" in gear:
            slots.append({"name": "padFront", "bone": "armF_up", "shape": "ellipse",
                          "color": "pad", "x": 0.06, "rx": 0.085 * width_k, "ry": 0.075 * width_k})
        if s["name"] == "head" and "scarf" in gear:
            slots.append({"name": "scarf", "bone": "torso", "shape": "ellipse", "color": "scarf",
                          "x": torso_len * 0.97, "rx": 0.07, "ry": 0.15 * body_k})
    palette = {
        "outfit": hero["outfit"], "pants": hero["pants"], "accent": hero["accent"],
        "belt": hero.get("belt", hero["accent"]), "skin": hero["skin"], "hair": hero["hairColor"],
        "wrap": mix(hero["outfit"], [0.45, 0.42, 0.45], 0.55), "band": hero.get("band", hero["accent"]),
        "aura": hero["aura"], "cape": hero.get("cape", mix(hero["outfit"], [0, 0, 0], 0.35)),
        "scarf": hero.get("scarf", hero["accent"]), "steel": [0.78, 0.8, 0.86],
        "sash": hero.get("sash", hero["accent"]), "pad": hero.get("pad", mix(hero["pants"], [1, 1, 1], 0.25)),
        "eyes": hero.get("eyes", [0.12, 0.1, 0.14]),
    }
    if "mask" in hero:
        palette["mask"] = hero["mask"]
    t = hero["transform"]
    skin = {"palette": {"hair": t["hair"], "eyes": t.get("eyes", [0.85, 0.15, 0.2]),
                        "aura": t["aura"]}}
    for key in ("outfit", "accent", "cape", "scarf", "sash", "band"):
        if key in t:
            skin["palette"][key] = t[key]
    if "style" in t:
        skin["hair"] = t["style"]
    out = {"extends": "fighter"}
    if hero.get("build", "standard") != "standard" or gear:
        out["bones"] = bones
        out["slots"] = slots
    out.update({"palette": palette, "hair": hero["hair"], "headband": hero.get("headband", False),
                "skins": {"hair_1": skin}})
    return out


# --- Player templates ------------------------------------------------------------------------


def glow_ball(name, size, element, tag="R", active=False, position=(-1.4, 0.2, 0), radius=None):
    core, rim = ELEMENTS[element]
    return {"name": name, "tag": tag, "active": active, "position": list(position), "components": [
        {"type": "Rigidbody2D", "fields": {"isKinematic": True, "gravityScale": 0}},
        {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": radius or size * 0.2}},
        {"type": "ShapeRenderer", "fields": {"shape": "glow", "size": [size, size],
                                             "color": alpha(core, 1), "sortingOrder": 15,
                                             "color2": alpha(rim, 0)}},
        {"type": "ParticleSystem", "fields": {"playOnAwake": True, "looping": True, "duration": 1,
                                              "rate": 70, "lifetime": 0.35, "speed": 0.6,
                                              "spreadDegrees": 360, "startSize": size * 0.36,
                                              "endSize": 0.05, "startColor": alpha(rim, 0.8),
                                              "endColor": alpha(rim, 0)}},
        {"type": "firevortelshuriken", "fields": {"timer": 0.2, "TIMER_SPEED_0": 0.1,
                                                  "blastFX": {"resource": "Fighters/Effects/Blast"}}}]}


def beam(owner, name, length, thickness, element, small):
    core, rim = ELEMENTS[element]
    return {"name": name, "active": False, "position": [-(1.2 + length / 2), 0.2, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [length, thickness]}},
        {"type": "ShapeRenderer", "fields": {"shape": "rect", "size": [length, thickness * 1.5],
                                             "color": alpha(rim, 0.45), "sortingOrder": 14,
                                             "cornerRadius": thickness * 0.7}},
        {"type": "NewFXSampleScript", "fields": {"Hitfx": {"object": owner + "/" + name + "/Hit"},
                                                 "blastTimer": 0.5, "test": True,
                                                 ("jutsu1" if small else "jutsu2"): True}}],
        "children": [
            {"name": "Core", "components": [{"type": "ShapeRenderer", "fields": {
                "shape": "roundedRect", "size": [length, thickness * 0.55], "color": alpha(core, 0.95),
                "sortingOrder": 15, "cornerRadius": thickness * 0.25}}]},
            {"name": "Hit", "components": [{"type": "ParticleSystem", "fields": {
                "playOnAwake": False, "looping": False, "duration": 0.15, "rate": 0, "burst": 36,
                "lifetime": 0.4, "speed": 6, "spreadDegrees": 360, "startSize": 0.6, "endSize": 0.05,
                "startColor": alpha(rim, 1), "endColor": [1, 1, 1, 0]}}]}]}


def stream(element):
    core, rim = ELEMENTS[element]
    return {"name": "Stream", "position": [-1.7, 0.2, 0], "rotation": 180, "components": [
        {"type": "ParticleSystem", "fields": {"playOnAwake": False, "looping": False, "duration": 0.8,
                                              "rate": 16, "lifetime": 0.9, "speed": 16,
                                              "spreadDegrees": 8, "startSize": 0.45, "endSize": 0.2,
                                              "startColor": alpha(core, 1), "endColor": alpha(rim, 0.3),
                                              "collides": True}},
        {"type": "NewFXSampleScript", "fields": {"Zephar": True, "isplayer": True, "blastTimer": 0.2}}]}


def held_orb(element, size):
    core, rim = ELEMENTS[element]
    return {"name": "Held orb", "active": False, "position": [-0.9, 0.35, 0], "components": [
        {"type": "ShapeRenderer", "fields": {"shape": "glow", "size": [size, size],
                                             "color": alpha(core, 1), "sortingOrder": 15,
                                             "color2": alpha(rim, 0)}}]}


def player_shot(hero, name, size, speed, element):
    core, rim = ELEMENTS[element]
    return {"object": {"name": name, "tag": "R", "components": [
        {"type": "Rigidbody2D", "fields": {"isKinematic": True, "gravityScale": 0}},
        {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": size * 0.2}},
        {"type": "ShapeRenderer", "fields": {"shape": "glow", "size": [size, size],
                                             "color": alpha(core, 1), "sortingOrder": 15,
                                             "color2": alpha(rim, 0)}},
        {"type": "ParticleSystem", "fields": {"playOnAwake": True, "looping": True, "duration": 1,
                                              "rate": 70, "lifetime": 0.35, "speed": 0.6,
                                              "spreadDegrees": 360, "startSize": size * 0.36,
                                              "endSize": 0.05, "startColor": alpha(rim, 0.8),
                                              "endColor": alpha(rim, 0)}},
        {"type": "firevortelshuriken", "fields": {"timer": 0.2, "TIMER_SPEED_0": 0.1,
                                                  "blastFX": {"resource": "Fighters/Effects/Blast"},
                                                  "OldMathodeProjectile": True, "speed": speed}}]}}


def burst(element):
    core, rim = ELEMENTS[element]
    return {"object": {"name": "Burst", "components": [
        {"type": "ParticleSystem", "fields": {"playOnAwake": True, "looping": False, "duration": 0.1,
                                              "rate": 0, "burst": 50, "lifetime": 0.5, "speed": 8,
                                              "spreadDegrees": 360, "startSize": 0.8, "endSize": 0.1,
                                              "startColor": alpha(core, 1), "endColor": alpha(rim, 0),
                                              "unscaledTime": True}},
        {"type": "Deactivate_HitFX", "fields": {"timer": 0.7}}],
        "children": [{"name": "Flash", "components": [{"type": "ShapeRenderer", "fields": {
            "shape": "glow", "size": [4, 4], "color": alpha(core, 0.9), "sortingOrder": 14,
            "color2": alpha(rim, 0)}}]}]}}


# Timing families: the configuration flags that pick when "sp" and "jutsu_2" fire.
TIMINGS = {
    "tavrin": {"tavrin": True},
    "palmyr": {"palmyr": True},
    "hestan": {"hestan": True},
    "instant": {"NewChaTypeAttackInstant": True},
    "twin": {"ForThoseWhoHavebothFireBallJutsu": True},
    "gravan": {"longtimerforGravanTypeAttack": True},
    "variable": {"NewMethodVeriableDelayForJustu": True},
    "brannok": {"brannok": True},
    "strike": {"NewMethodVeriableDelayForJustu": True, "ItMeleeTypeSP": True},
}


def clip(length, events):
    return {"clip": {"length": length, "events": [{"time": 0, "operation": "disable_circle_collider"}] +
                     [{"time": t, "operation": op} for t, op in events]},
            "transitions": [
                {"to": "fly", "hasExitTime": True, "exitTime": 1,
                 "conditions": [{"parameter": "IsFlying", "value": True}]},
                {"to": "fly", "hasExitTime": True, "exitTime": 1,
                 "conditions": [{"parameter": "fly", "value": True}]},
                {"to": "idel", "hasExitTime": True, "exitTime": 1}]}


def player(hero):
    name, el = hero["name"], hero["element"]
    big, small = hero["big"], hero["small"]
    jutsu = {"MinimumAmountOfChakraForJustsu1": hero["cost"][0],
             "MinimumAmountOfChakraForJustsu2": hero["cost"][1],
             "JutsuCoolDownOne": hero["cooldown"][0], "JutsuCoolDownTwo": hero["cooldown"][1]}
    jutsu.update(TIMINGS[hero["timing"]])
    if "delay" in hero:
        jutsu["DelayForJustsuOne"], jutsu["DelayForJutsuTwo"] = hero["delay"]
    for flag in hero.get("flags", []):
        jutsu[flag] = True
    if "StopTimeOn_1" in jutsu:
        jutsu["TimeStopTimerJustsu_1"] = hero.get("stop", 1.0)
    if "StopTime_2" in jutsu:
        jutsu["TimeStopTimerForJustsu_2"] = hero.get("stop", 1.4)
    if "MakePlayerInvincible" in jutsu or hero["timing"] == "strike":
        jutsu["InvincibleCoolDown"] = hero.get("invincible", 1.8)
    children = [{"name": "Body", "scale": [-hero["scale"][0], hero["scale"][1], 1], "components": [
        {"type": "SkeletonAnimation", "fields": {"skeleton": hero["key"]}},
        {"type": "GhostTrail", "fields": {"spawnInterval": 0.06, "fadeSeconds": 0.35,
                                          "color": alpha(ELEMENTS[el][1], 0.45)}}]}]
    extra = []
    shots = {}
    sp_events, small_events = [], []
    size = hero.get("size", 1.0)
    # Big technique.
    if big == "fireball":
        shots["Big Shot"] = player_shot(hero, "Big Shot", 2.2 * size, hero.get("speed", 32), el)
        jutsu["shoot_projectile_big"] = {"resource": "Fighters/%s/Big Shot" % name}
        sp_events = [(0, "Speedline_BG"), (0.5, "BigJutsu")]
    elif big == "volley":
        shots["Big Shot"] = player_shot(hero, "Big Shot", 1.5 * size, hero.get("speed", 40), el)
        jutsu["shoot_projectile_big"] = {"resource": "Fighters/%s/Big Shot" % name}
        sp_events = [(0, "Speedline_BG"), (0.3, "fireball_from_animation_events"),
                     (0.45, "fireball_from_animation_events"), (0.6, "fireball_from_animation_events")]
    elif big in ("homing", "zephar"):
        children.append(glow_ball("Big orb", 2.4 * size, el))
        jutsu["shoot_projectile_big"] = {"object": name + "/Big orb"}
        if big == "homing":
            children.append(held_orb(el, 1.3 * size))
            extra.append({"type": "Skeleton_Animation_Utilities",
                          "fields": {"ProjectileOnAndOffObject": {"object": name + "/Held orb"}}})
            sp_events = [(0, "ProjectileOn"), (0.3, "ProjectileOff"), (0.3, "BigProjectileOn"),
                         (0.3, "BigProjectileAnimationEvent")]
        else:
            sp_events = [(0, "GhostingOn"), (0.35, "ZepharBigProjectileAnimationEvent")]
    elif big in ("beam", "strike"):
        length = hero.get("beam", 14 if big == "beam" else 5)
        children.append(beam(name, "Beam", length, hero.get("thick", 1.2), el, False))
        jutsu["Solen_TYPE"] = {"object": name + "/Beam"}
        jutsu["SolenTYpeAttackTimer"] = hero.get("beamTime", 1.0 if big == "beam" else 0.5)
        if big == "beam":
            sp_events = [(0.2, "SolenCharge"), (0.3, "solenOn"), (0.3, "SolenWave")]
        else:
            sp_events = [(0, "GhostingOn"), (0.1, "solenOn")]
            children.append(glow_ball("Big orb", 2.0 * size, el))
            jutsu["shoot_projectile_big"] = {"object": name + "/Big orb"}
    # Small technique.
    if small == "orb":
        children.append(glow_ball("Small orb", 1.7 * size, el))
        jutsu["shoot_projectile_small"] = {"object": name + "/Small orb"}
        small_events = [(0.15, "SmallProjectileOn"), (0.15, "SmallProjectileAnimationEvent")]
    elif small == "shot":
        shots["Small Shot"] = player_shot(hero, "Small Shot", 1.4 * size, hero.get("speed", 36), el)
        jutsu["shoot_projectile_small"] = {"resource": "Fighters/%s/Small Shot" % name}
        small_events = [(0.25, "SmallJutsu")]
    elif small == "wave":
        w = beam(name, "Wave", hero.get("wave", 7), 3.0, el, True)
        children.append(w)
        jutsu["shoot_projectile_small"] = {"object": name + "/Wave"}
        jutsu.setdefault("SolenTYpeAttackTimer", 0.8)
        small_events = [(0.3, "HAASoundSolen"), (0.3, "IFbothAttackisWave")]
    elif small == "stream":
        children.append(stream(el))
        jutsu["PS"] = {"object": name + "/Stream"}
        small_events = [(0.6, "zepharVRY4_SmallJutsu")]
    elif small == "blink":
        # Needs the big technique's resident orb: the blink shows it beside the enemy.
        small_events = [(0, "GhostingOn"), (0.1, "Rhunelfornow")]
    elif small == "heal":
        shots["Small Shot"] = player_shot(hero, "Small Shot", 1.2 * size, 34, el)
        jutsu["shoot_projectile_small"] = {"resource": "Fighters/%s/Small Shot" % name}
        small_events = [(0.1, "belisaSelfHeal"), (0.4, "SmallJutsu")]
    elif small == "sacrifice":
        shots["Burst"] = burst(el)
        jutsu["shoot_projectile_small"] = {"resource": "Fighters/%s/Burst" % name}
        small_events = [(0.35, "morlekSelfdeath")]
    if hero.get("heal") and small != "heal":
        small_events.append((0.5, "belisaSelfHeal"))
    comps = [
        {"type": "Chakra_load_Script_player", "fields": {hero["glow"]: True, hero["glowT"] + "T": True}},
        {"type": "Animator", "fields": {"controller": "player_" + hero["key"]}},
        {"type": "Player_Special_jutsu", "fields": jutsu}]
    walk = {}
    if hero.get("skeleton"):
        walk["IsSkeleton"] = True
    if hero.get("selvane"):
        walk["Isselvane"] = True
    if walk:
        comps.append({"type": "playercontroller", "fields": walk})
    teleport = {"Speed": hero.get("teleport", 600)}
    if hero.get("skeleton"):
        teleport["usingSkeleton"] = True
    comps.append({"type": "Instent_tranmission", "fields": teleport})
    comps.extend(extra)
    template = {"object": {"template": "Fighters/Generic Player", "name": name,
                           "components": comps, "children": children}}
    animator = {"extends": "fighter", "states": {
        "sp": clip(hero.get("bigLength", 1.0), sp_events),
        "jutsu_2": clip(hero.get("smallLength", 1.0), small_events),
        "shuriken_shoot": clip(0.45, [(0.15, "shuriken_Shoot"),
                                      (0.15, "shurikenprojectileshoot_from_animation_event")]),
        "Instent_transmission": clip(0.3, [(0, "instentsound")])}}
    return template, animator, shots


# --- Enemy templates -------------------------------------------------------------------------

ENEMY_ANIMATORS = {"shooter": "enemy", "healer": "enemy healer", "held": "enemy held",
                   "teleporter": "enemy teleporter"}


def enemy_shot(name, form, element, size, speed, damage, second=False):
    core, rim = ELEMENTS[element]
    shape = {"shape": "glow", "size": [size, size], "color": alpha(core, 1), "color2": alpha(rim, 0.2)}
    if form == "disc":
        shape = {"shape": "circle", "size": [size, size], "color": alpha(rim, 1), "color2": alpha(rim, 1)}
    elif form == "crescent":
        k = size / 1.4
        shape = {"shape": "polygon", "size": [1, 1], "color": alpha(core, 0.95), "color2": alpha(core, 0.95),
                 "points": [[0.9 * k, 0], [0.2 * k, 0.9 * k], [-0.1 * k, 0.75 * k], [0.35 * k, 0],
                            [-0.1 * k, -0.75 * k], [0.2 * k, -0.9 * k]]}
    elif form == "lance":
        shape = {"shape": "ellipse", "size": [size * 2.2, size * 0.8], "color": alpha(rim, 0.95),
                 "color2": alpha(core, 0.9)}
    shape["sortingOrder"] = 30
    script = {"speed": speed, "Damage": damage,
              "BlastEffect": {"resource": "Fighters/Effects/" + BLASTS[element]},
              "Spriterenderer": {"object": name}}
    if form == "crescent":
        script["Fireball_fennic_Style"] = True
    if second:
        script["IsItSecond"] = True
    return {"object": {"name": name, "tag": "Enemy_FireBall", "components": [
        {"type": "Rigidbody2D", "fields": {"isKinematic": True, "gravityScale": 0}},
        {"type": "CircleCollider2D", "fields": {"isTrigger": True, "radius": size * 0.43}},
        {"type": "ShapeRenderer", "fields": shape},
        {"type": "ParticleSystem", "fields": {"playOnAwake": True, "looping": True, "rate": 45,
                                              "lifetime": 0.3, "speed": 0.6, "spreadDegrees": 360,
                                              "startSize": size * 0.7, "endSize": 0.05,
                                              "startColor": alpha(rim, 0.8), "endColor": alpha(rim, 0)}},
        {"type": "FireBallScript", "fields": script}]}}


def enemy(hero, folder, skeleton, henchman=False):
    name = hero["name"] + ("" if henchman else " (enemy)")
    el = hero["element"]
    kind = hero["enemy"]
    forms = hero.get("forms", ["ball", "ball"])
    shots = {
        "Shot": enemy_shot("Shot", forms[0], el, 1.3 * hero.get("size", 1.0), hero.get("enemySpeed", [32, 28])[0],
                           hero.get("damage", [8, 10])[0]),
        "Great Shot": enemy_shot("Great Shot", forms[1], el, 2.0 * hero.get("size", 1.0),
                                 hero.get("enemySpeed", [32, 28])[1], hero.get("damage", [8, 10])[1])}
    ai = {"attack_speed": hero.get("attack_speed", 20), "shuriken_timer": hero.get("shuriken_timer", 0.8)}
    if kind == "teleporter":
        ai["brannok"] = True
    if kind == "held":
        ai["IsSkeleton"] = True
    chakra = {"MinimunChakraToPerformJutsu": hero.get("minimum", 150), "red": False, "purpleT": False,
              hero["glow"]: True, hero["glowT"] + "T": True}
    shoot = {"projectile1": {"resource": folder + "/Shot"}, "Projectile2": {"resource": folder + "/Great Shot"}}
    body = {"skeleton": skeleton}
    if "tint" in hero:
        body["tint"] = alpha(hero["tint"], 1)
    children = [{"name": "Body", "scale": [-hero["scale"][0], hero["scale"][1], 1], "components": [
        {"type": "SkeletonAnimation", "fields": body}]}]
    if henchman:
        # Each kind carries a small orb of its element over its back shoulder.
        core, rim = ELEMENTS[el]
        children.append({"name": "Element orb", "position": [0.5, 0.6, 0], "components": [
            {"type": "ShapeRenderer", "fields": {"shape": "glow", "size": [0.55, 0.55],
                                                 "color": alpha(core, 0.95), "color2": alpha(rim, 0),
                                                 "sortingOrder": 4}}]})
    if kind == "held":
        held = enemy_shot("Held Shot", forms[1], el, 1.8 * hero.get("size", 1.0), 52, hero.get("damage", [8, 10])[1],
                          second=True)["object"]
        held.update({"active": False, "position": [-1.2, -0.3, 0]})
        held["name"] = "Held Shot"
        for c in held["components"]:
            if c["type"] == "CircleCollider2D":
                c["enabled"] = False
            if c["type"] == "FireBallScript":
                c["fields"]["Spriterenderer"] = {"object": name + "/Held Shot"}
        children.append(held)
        shoot["Projectile2_N"] = {"object": name + "/Held Shot"}
        shoot["IsShoottimer"] = hero.get("hold", 0.6)
    comps = [{"type": "Animator", "fields": {"controller": ENEMY_ANIMATORS[kind]}},
             {"type": "universal_anemy_attck", "fields": ai},
             {"type": "Chakra_load_Script", "fields": chakra},
             {"type": "Shoot_script", "fields": shoot}]
    if henchman:
        comps.append({"type": "Skeleton_Animation_Utilities", "fields": {"isHinchman": True}})
    template = {"object": {"template": "Fighters/Generic Enemy", "name": name,
                           "components": comps, "children": children}}
    return template, shots


# --- The roster ------------------------------------------------------------------------------


def roster_record(hero):
    key = hero["key"]
    r = {"index": hero["index"], "name": hero["name"], "skeleton": key, "portrait": "portrait/" + key,
         "player": "Fighters/%s/Player" % hero["name"], "enemy": "Fighters/%s/Enemy" % hero["name"]}
    akt, hp, chakra, crit = hero["stats"]
    r.update({"akt": akt, "hp": hp, "chakra": chakra, "crit": crit})
    price = hero.get("price")
    if price:
        r["price_Type"], r["Price_Amount"] = price
    r["animationClip"] = "idle_" + key
    for k in ("countKey", "buttonId", "previewSlot", "unlockPanelSlot"):
        if k in hero:
            r[k] = hero[k]
    return r


# --- Contact sheets --------------------------------------------------------------------------
# Two scenes that show the cast as the game draws it: `--scene "cast sheet"` and
# `--scene "henchman sheet"` of the desktop game (docs/cast-heroes.png, docs/cast-henchmen.png).

PIXELS_PER_UNIT = 60  # the canvas' 1280 x 720 over the camera's 21.33 x 12 units


def sheet(cells, columns, rows, title, size=1.0, lift=0.25):
    width, height = 12 * 16 / 9, 12.0
    cw, ch = width / columns, (height - 0.8) / rows
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"background": [0.13, 0.14, 0.19, 1]}}]},
        {"name": "MainCamera01", "tag": "MainCamera01", "position": [0, 0, -10], "components": [
            {"type": "VirtualCamera", "fields": {"orthographicSize": 6}}]}]
    labels = [{"name": "Title", "position": [0, 340, 0], "components": [
        {"type": "UIRect", "fields": {"size": [1200, 36]}},
        {"type": "Text", "fields": {"text": title, "fontSize": 24, "color": [1, 0.92, 0.7, 1]}}]}]
    for n, (label, figures) in enumerate(cells):
        cx = -width / 2 + cw * (n % columns + 0.5)
        cy = height / 2 - 0.8 - ch * (n // columns + 0.5)
        objects.append({"name": "Cell %d" % (n + 1), "position": [cx, cy, 0],
                        "components": [{"type": "ShapeRenderer", "fields": {
                            "shape": "roundedRect", "size": [cw - 0.12, ch - 0.12],
                            "color": [0.2, 0.22, 0.29, 1], "cornerRadius": 0.15,
                            "sortingOrder": -5}}]})
        step = (cw - 0.2) / len(figures)
        for k, (skeleton, skin, scale, extra) in enumerate(figures):
            x = cx - (cw - 0.2) / 2 + step * (k + 0.5)
            fields = {"skeleton": skeleton, "skin": skin}
            fields.update({f: v for f, v in extra.items() if f != "orb"})
            children = [{"name": "Body", "scale": [scale[0], scale[1], 1],
                         "components": [{"type": "SkeletonAnimation", "fields": fields}]}]
            if "orb" in extra:
                core, rim = ELEMENTS[extra["orb"]]
                children.append({"name": "Element orb", "position": [-0.4, 0.55, 0], "components": [
                    {"type": "ShapeRenderer", "fields": {"shape": "glow", "size": [0.5, 0.5],
                                                         "color": alpha(core, 0.95),
                                                         "color2": alpha(rim, 0), "sortingOrder": 4}}]})
            objects.append({"name": "Figure %d.%d" % (n + 1, k + 1), "position": [x, cy + lift, 0],
                            "scale": [size, size, 1], "children": children})
        labels.append({"name": "Label %d" % (n + 1),
                       "position": [cx * PIXELS_PER_UNIT, (cy - ch / 2 + 0.22) * PIXELS_PER_UNIT, 0],
                       "components": [{"type": "UIRect", "fields": {"size": [cw * PIXELS_PER_UNIT, 24]}},
                                      {"type": "Text", "fields": {"text": label, "fontSize": 15,
                                                                  "color": [0.95, 0.95, 1, 1]}}]})
    objects.append({"name": "Canvas", "components": [{"type": "Canvas"}], "children": labels})
    return {"objects": objects}


def hero_sheet(table):
    cells = []
    for hero in table["heroes"]:
        key = hero["name"].lower()
        if hero.get("generate", True):
            scale = hero["scale"]
        else:
            # The hand-made heroes: their template's own figure scale.
            tpl = json.load(open(os.path.join(ROOT, "resources", "Fighters", hero["name"], "Player.json")))
            body = [c for c in tpl["object"]["children"] if c["name"] == "Body"][0]
            scale = [abs(body["scale"][0]), body["scale"][1]]
        figures = [(key, "default", scale, {}), (key, "hair_1", scale, {})]
        cells.append(("%d %s" % (hero["index"], hero["name"]), figures))
    return sheet(cells, 8, 5, "The heroes, each as it starts a fight and after its transformation")


def henchman_sheet(table):
    # Three of the skins each kind's block shows: its first, middle and last number's.
    blocks = [13] * 8 + [6] * 4 + [4] * 4 + [16]
    cells = []
    for entry, h in enumerate(table["henchmen"], start=1):
        size = blocks[entry - 1]
        skins = sorted({1, (size + 1) // 2, size})
        extra = {"tint": alpha(h["tint"], 1), "orb": h["element"]}
        figures = [("henchman", "hair_%d" % n, h["scale"], extra) for n in skins]
        cells.append(("%d %s" % (entry, h["name"]), figures))
    return sheet(cells, 6, 3, "The story henchmen: one figure, a skin for each number of a block",
                 size=1.2, lift=0.15)


def main():
    table = json.load(open(os.path.join(ROOT, "roster", "cast-table.json")))
    base = json.load(open(os.path.join(ROOT, "skeletons", "fighter.json")))
    heroes = []
    for hero in table["heroes"]:
        hero["key"] = hero["name"].lower()
        hero.setdefault("scale", BUILDS[hero.get("build", "standard")][5])
        heroes.append(roster_record(hero))
        if not hero.get("generate", True):
            continue
        folder = "Fighters/" + hero["name"]
        write("skeletons/" + hero["key"] + ".json", figure(hero, base))
        template, animator, shots = player(hero)
        write("resources/%s/Player.json" % folder, template, compact=True)
        write("animators/player_%s.json" % hero["key"], animator)
        foe, foe_shots = enemy(hero, folder, hero["key"])
        write("resources/%s/Enemy.json" % folder, foe, compact=True)
        for shot, data in {**shots, **foe_shots}.items():
            write("resources/%s/%s.json" % (folder, shot), data, compact=True)
    with open(os.path.join(ROOT, "roster", "heroes.json"), "w") as f:
        f.write('{"heroes": [\n' + ",\n".join("  " + json.dumps(h) for h in heroes) + "\n]}\n")

    henchmen = []
    for entry, h in enumerate(table["henchmen"], start=1):
        h.setdefault("scale", BUILDS[h.get("build", "standard")][5])
        folder = "Fighters/Henchmen/" + h["name"]
        foe, shots = enemy(h, folder, "henchman", henchman=True)
        write("resources/%s/Enemy.json" % folder, foe, compact=True)
        for shot, data in shots.items():
            write("resources/%s/%s.json" % (folder, shot), data, compact=True)
        rec = {"entry": entry, "name": h["name"], "enemy": folder + "/Enemy",
               "portrait": "portrait/henchman/{skin}"}
        if h.get("difficulty"):
            rec["difficulty"] = h["difficulty"]
        henchmen.append(rec)
    with open(os.path.join(ROOT, "roster", "henchmen.json"), "w") as f:
        f.write('{"henchmen": [\n' + ",\n".join("  " + json.dumps(h) for h in henchmen) + "\n]}\n")
    write("scenes/cast sheet.json", hero_sheet(table))
    write("scenes/henchman sheet.json", henchman_sheet(table))


if __name__ == "__main__":
    sys.exit(main())

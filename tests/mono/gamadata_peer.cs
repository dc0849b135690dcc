// The .NET side of the save file interoperability tests: writes a GamaData with given values
// through BinaryFormatter, or reads a file through BinaryFormatter and compares its values.
//
//   mono gamadata_peer.exe write <values.txt> <out.dat>
//   mono gamadata_peer.exe check <in.dat> <values.txt>
//   mono gamadata_peer.exe print <in.dat>
//
// Built three times: as is, GamaData has auto-properties for its first six members (as the
// game's record does); with -define:PLAIN_FIELDS all eleven members are plain fields; with
// -define:SHUFFLED the members (and so the arrays) come in another order.
// Values use the text form of tests/mono/GamaDataText.h.

using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class GamaData {
#if PLAIN_FIELDS
  public int CoinsCount;
  public int GemCount;
  public int HowManyStageIsUnlocked;
  public bool[] UnLockHeros;
  public int UnlockIndex;
  public bool[] UnlockStage;
  public bool[] star_1_S;
  public bool[] star_2_S;
  public bool[] star_3_S;
  public bool PlayingFisrtTime;
  public bool IsPlaying1stTimeFuturePenal;
#elif SHUFFLED
  // Declaration order is stream order: arrays first, and not in the game's order.
  public bool[] star_3_S;
  public bool[] UnlockStage { get; set; }
  public bool[] star_1_S;
  public bool IsPlaying1stTimeFuturePenal;
  public int UnlockIndex { get; set; }
  public bool[] UnLockHeros { get; set; }
  public int CoinsCount { get; set; }
  public bool[] star_2_S;
  public bool PlayingFisrtTime;
  public int HowManyStageIsUnlocked { get; set; }
  public int GemCount { get; set; }
#else
  public int CoinsCount { get; set; }
  public int GemCount { get; set; }
  public int HowManyStageIsUnlocked { get; set; }
  public bool[] UnLockHeros { get; set; }
  public int UnlockIndex { get; set; }
  public bool[] UnlockStage { get; set; }
  public bool[] star_1_S;
  public bool[] star_2_S;
  public bool[] star_3_S;
  public bool PlayingFisrtTime;
  public bool IsPlaying1stTimeFuturePenal;
#endif
}

// The files name the game's own assembly; bind its GamaData to ours whatever the library.
sealed class AnyLibraryBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    return typeName == "GamaData" ? typeof(GamaData) : null;
  }
}

static class Peer {
  static readonly string[] ArrayNames = {
    "UnLockHeros", "UnlockStage", "star_1_S", "star_2_S", "star_3_S"
  };

  static bool[] GetArray(GamaData g, string name) {
    switch (name) {
      case "UnLockHeros": return g.UnLockHeros;
      case "UnlockStage": return g.UnlockStage;
      case "star_1_S": return g.star_1_S;
      case "star_2_S": return g.star_2_S;
      default: return g.star_3_S;
    }
  }

  static void SetArray(GamaData g, string name, bool[] value) {
    switch (name) {
      case "UnLockHeros": g.UnLockHeros = value; break;
      case "UnlockStage": g.UnlockStage = value; break;
      case "star_1_S": g.star_1_S = value; break;
      case "star_2_S": g.star_2_S = value; break;
      default: g.star_3_S = value; break;
    }
  }

  static bool[] ParseArray(string text) {
    int colon = text.IndexOf(':');
    var array = new bool[int.Parse(text.Substring(0, colon))];
    foreach (string run in text.Substring(colon + 1).Split(new[] {','},
                                                            StringSplitOptions.RemoveEmptyEntries)) {
      string[] ends = run.Split('-');
      int first = int.Parse(ends[0]);
      int last = ends.Length > 1 ? int.Parse(ends[1]) : first;
      for (int i = first; i <= last; ++i) array[i] = true;
    }
    return array;
  }

  static string FormatArray(bool[] array) {
    var parts = new List<string>();
    for (int i = 0; i < array.Length;) {
      if (!array[i]) { ++i; continue; }
      int last = i;
      while (last + 1 < array.Length && array[last + 1]) ++last;
      parts.Add(last > i ? i + "-" + last : i.ToString());
      i = last + 1;
    }
    return array.Length + ":" + string.Join(",", parts);
  }

  static GamaData Parse(string path) {
    var lines = new Dictionary<string, string>();
    foreach (string raw in File.ReadAllLines(path)) {
      string line = raw.TrimEnd('\r');
      if (line.Length == 0 || line[0] == '#') continue;
      int eq = line.IndexOf('=');
      lines[line.Substring(0, eq)] = line.Substring(eq + 1);
    }
    var g = new GamaData();
    g.CoinsCount = int.Parse(lines["CoinsCount"]);
    g.GemCount = int.Parse(lines["GemCount"]);
    g.HowManyStageIsUnlocked = int.Parse(lines["HowManyStageIsUnlocked"]);
    g.UnlockIndex = int.Parse(lines["UnlockIndex"]);
    g.PlayingFisrtTime = lines["PlayingFisrtTime"] == "true";
    g.IsPlaying1stTimeFuturePenal = lines["IsPlaying1stTimeFuturePenal"] == "true";
    foreach (string name in ArrayNames) {
      string value = lines[name];
      if (value == "null") continue;
      SetArray(g, name, value.StartsWith("@") ? GetArray(g, value.Substring(1)) : ParseArray(value));
    }
    return g;
  }

  static string Format(GamaData g) {
    var text = new StringBuilder();
    text.Append("CoinsCount=" + g.CoinsCount + "\n");
    text.Append("GemCount=" + g.GemCount + "\n");
    text.Append("HowManyStageIsUnlocked=" + g.HowManyStageIsUnlocked + "\n");
    for (int i = 0; i < ArrayNames.Length; ++i) {
      if (i == 1) text.Append("UnlockIndex=" + g.UnlockIndex + "\n");
      bool[] array = GetArray(g, ArrayNames[i]);
      string shared = null;
      for (int j = 0; j < i && shared == null && array != null; ++j) {
        if (ReferenceEquals(GetArray(g, ArrayNames[j]), array)) shared = "@" + ArrayNames[j];
      }
      text.Append(ArrayNames[i] + "=" + (array == null ? "null" : shared ?? FormatArray(array)) + "\n");
    }
    text.Append("PlayingFisrtTime=" + (g.PlayingFisrtTime ? "true" : "false") + "\n");
    text.Append("IsPlaying1stTimeFuturePenal=" +
                (g.IsPlaying1stTimeFuturePenal ? "true" : "false") + "\n");
    return text.ToString();
  }

  static GamaData Read(string path) {
    var formatter = new BinaryFormatter();
    formatter.Binder = new AnyLibraryBinder();
    using (var file = File.OpenRead(path)) {
      return (GamaData)formatter.Deserialize(file);
    }
  }

  static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "write") {
        GamaData g = Parse(args[1]);
        using (var file = File.Create(args[2])) new BinaryFormatter().Serialize(file, g);
        return 0;
      }
      if (args.Length == 2 && args[0] == "print") {
        Console.Write(Format(Read(args[1])));
        return 0;
      }
      if (args.Length == 3 && args[0] == "check") {
        string got = Format(Read(args[1]));
        string want = Format(Parse(args[2]));
        if (got != want) {
          Console.Error.Write("values differ\n--- expected\n" + want + "--- read\n" + got);
          return 1;
        }
        Console.WriteLine("ok: " + args[1] + " holds " + args[2]);
        return 0;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e);
      return 1;
    }
    Console.Error.WriteLine("usage: gamadata_peer.exe write <values> <out> | check <in> <values> | print <in>");
    return 2;
  }
}

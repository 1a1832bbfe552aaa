// The game's save record as a .NET program sees it, read and written by Mono's own
// BinaryFormatter, so the game's files are checked against a real peer.
//
//   mono SavePeer.exe read FILE
//       prints the record in the canonical text form (one "member=value" line each)
//   mono SavePeer.exe read-each FILE...
//       for each file a line "== FILE", then its record in canonical text or one line
//       "error: ..." when it cannot be read; exits with 1 when any could not be read (one run
//       for many files, as the kill test leaves hundreds)
//   mono SavePeer.exe write TEXT FILE [--library NAME] [--types-when-needed]
//       writes the record given in canonical text; --library sets the library name the
//       stream names, --types-when-needed leaves the member types out of the class record
//   mono SavePeer.exe time FILE ROUNDS
//       writes and reads back the record of FILE in memory ROUNDS times and prints the
//       microseconds one write and read take, for the codec benchmark to compare with
//
// Canonical text: floats as the 8 hex digits of their bits, flags as 0 or 1, arrays as their
// values separated by single spaces (the grid row by row), "lastDate=<null>" for no text.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class GameData {
  public string lastDate;
  public float cash;
  public int roomId;
  public bool nextRoomUnlocked;
  public bool[] unlockedShoes = new bool[29];
  public int[] handmadeShoeAmounts = new int[29];
  public int[] handmadeOrdersAmounts = new int[29];
  public int handmadeActiveId;
  public int handmadeLevel;
  public int handmadeExp;
  public int[] robotLevels = new int[30];
  public int[] robotActiveShoeId = new int[30];
  public int[] shoeSpotLevels = new int[10];
  public int[] shoeSpotActiveShoeId = new int[10];
  public int[,] shoeSpotsWarehouseAmounts = new int[10, 29];
  public int idleLvl;
  public int totalSpotsUnlocked;
  public bool newPlayer;
  public long highestDate;
  public bool cheater;
  public int spotSelectedSkin;
  public int robotSelectedSkin;
  public int hourglassAmount;
}

// Whatever library a stream names, its GameData is this program's GameData; on writing, the
// library name can be set to the game's.
sealed class AnyLibraryBinder : SerializationBinder {
  public string LibraryName;

  public override Type BindToType(string assemblyName, string typeName) {
    return typeName == "GameData" ? typeof(GameData) : null;
  }

  public override void BindToName(Type type, out string assemblyName, out string typeName) {
    assemblyName = type == typeof(GameData) ? LibraryName : null;
    typeName = null;
  }
}

static class SavePeer {
  static readonly CultureInfo Plain = CultureInfo.InvariantCulture;

  static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "read") {
        Console.Out.Write(Text(Read(args[1])));
        return 0;
      }
      if (args.Length >= 2 && args[0] == "read-each") {
        return ReadEach(args);
      }
      if (args.Length >= 3 && args[0] == "write") {
        Write(Parse(File.ReadAllText(args[1])), args[2], args);
        return 0;
      }
      if (args.Length == 3 && args[0] == "time") {
        Console.Out.WriteLine(Time(Read(args[1]), int.Parse(args[2], Plain)).ToString("R", Plain));
        return 0;
      }
      Console.Error.WriteLine(
          "usage: SavePeer read FILE | read-each FILE... | write TEXT FILE [options] | time FILE ROUNDS");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine("error: " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }

  static int ReadEach(string[] args) {
    int status = 0;
    for (int i = 1; i < args.Length; ++i) {
      Console.Out.Write("== " + args[i] + "\n");
      try {
        Console.Out.Write(Text(Read(args[i])));
      } catch (Exception e) {
        Console.Out.Write("error: " + e.GetType().Name + ": " + e.Message + "\n");
        status = 1;
      }
    }
    return status;
  }

  static GameData Read(string path) {
    var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
    using (var stream = File.OpenRead(path)) {
      object root = formatter.Deserialize(stream);
      if (stream.Position != stream.Length) {
        throw new SerializationException((stream.Length - stream.Position) + " bytes follow");
      }
      return (GameData)root;
    }
  }

  static void Write(GameData data, string path, string[] args) {
    var binder = new AnyLibraryBinder();
    var formatter = new BinaryFormatter { Binder = binder };
    for (int i = 3; i < args.Length; ++i) {
      if (args[i] == "--library" && i + 1 < args.Length) {
        binder.LibraryName = args[++i];
      } else if (args[i] == "--types-when-needed") {
        formatter.TypeFormat = FormatterTypeStyle.TypesWhenNeeded;
      } else {
        throw new ArgumentException("unknown option " + args[i]);
      }
    }
    using (var stream = File.Create(path)) {
      formatter.Serialize(stream, data);
    }
  }

  // Microseconds for one write and read of the record, measured after a warm-up round of the
  // same size so the runtime has compiled and cached what it needs.
  static double Time(GameData data, int rounds) {
    var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
    var stream = new MemoryStream();
    double seconds = 0;
    for (int pass = 0; pass < 2; ++pass) {
      var clock = System.Diagnostics.Stopwatch.StartNew();
      for (int i = 0; i < rounds; ++i) {
        stream.SetLength(0);
        formatter.Serialize(stream, data);
        stream.Position = 0;
        data = (GameData)formatter.Deserialize(stream);
      }
      seconds = clock.Elapsed.TotalSeconds;
    }
    return seconds * 1e6 / rounds;
  }

  static FieldInfo[] Members() {
    // Declaration order, which is also the order BinaryFormatter writes them in.
    var fields = typeof(GameData).GetFields(BindingFlags.Public | BindingFlags.Instance);
    Array.Sort(fields, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
    return fields;
  }

  static string Text(GameData data) {
    var text = new StringBuilder();
    foreach (FieldInfo field in Members()) {
      text.Append(field.Name).Append('=').Append(ValueText(field.GetValue(data))).Append('\n');
    }
    return text.ToString();
  }

  static string ValueText(object value) {
    if (value == null) return "<null>";
    if (value is string) return (string)value;
    if (value is float) return BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString("x8");
    if (value is bool) return (bool)value ? "1" : "0";
    if (value is int) return ((int)value).ToString(Plain);
    if (value is long) return ((long)value).ToString(Plain);
    var parts = new List<string>();
    foreach (object item in (Array)value) parts.Add(ValueText(item));
    return string.Join(" ", parts);
  }

  static GameData Parse(string text) {
    var lines = new Dictionary<string, string>();
    foreach (string line in text.Split('\n')) {
      int equals = line.IndexOf('=');
      if (equals > 0) lines[line.Substring(0, equals)] = line.Substring(equals + 1);
    }
    var data = new GameData();
    foreach (FieldInfo field in Members()) {
      string value;
      if (!lines.TryGetValue(field.Name, out value)) {
        throw new ArgumentException("no line for " + field.Name);
      }
      field.SetValue(data, ParseValue(field.FieldType, value));
    }
    return data;
  }

  static object ParseValue(Type type, string text) {
    if (type == typeof(string)) return text == "<null>" ? null : text;
    if (type == typeof(float)) {
      return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(text, NumberStyles.HexNumber, Plain)), 0);
    }
    if (type == typeof(bool)) return text == "1";
    if (type == typeof(int)) return int.Parse(text, Plain);
    if (type == typeof(long)) return long.Parse(text, Plain);
    string[] parts = text.Split(' ');
    if (type == typeof(int[,])) {
      var grid = new int[10, 29];
      for (int i = 0; i < parts.Length; ++i) grid[i / 29, i % 29] = int.Parse(parts[i], Plain);
      return grid;
    }
    Type element = type.GetElementType();
    Array array = Array.CreateInstance(element, parts.Length);
    for (int i = 0; i < parts.Length; ++i) array.SetValue(ParseValue(element, parts[i]), i);
    return array;
  }
}

// The game's save file as a .NET program sees it, read and written by Mono's own
// BinaryFormatter, so the game's files are checked against a real peer. The file holds the
// GameData record, then, when there is one, the MoreGameData record of the members added since;
// the classes are SavePeerRecords.cs, written from the game's table of members.
//
//   mono SavePeer.exe read FILE [--grown]
//       prints the save in the canonical text form (one "member=value" line each, GameData's
//       members, then MoreGameData's); a file without the second record prints its members at
//       their starting values
//   mono SavePeer.exe read-each FILE... [--grown]
//       for each file a line "== FILE", then its save in canonical text or one line
//       "error: ..." when it cannot be read; exits with 1 when any could not be read (one run
//       for many files, as the kill test leaves hundreds)
//   mono SavePeer.exe read-first FILE
//       reads the file as a program that knows only the GameData class does, with one
//       Deserialize call: prints its members, then "unread=N", the bytes the formatter left
//   mono SavePeer.exe write TEXT FILE [--library NAME] [--types-when-needed] [--grown]
//       writes the save given in canonical text, the second record only when one of its
//       members has left its starting value (as the game does); --library sets the library name
//       the streams name, --types-when-needed leaves the member types out of the class records
//   mono SavePeer.exe time FILE ROUNDS
//       writes and reads back the save of FILE in memory ROUNDS times and prints the
//       microseconds one write and read take, for the codec benchmark to compare with
//
// --grown takes the test build of the record, whose MoreGameData has a member more.
//
// Canonical text: floats and doubles as the 8 or 16 hex digits of their bits, flags as 0 or 1,
// arrays as their values separated by single spaces (the grid row by row), "lastDate=<null>"
// for no text.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// Whatever library a stream names, its GameData and MoreGameData are this program's; on
// writing, the library name can be set to the game's. A binder without a MoreType knows only
// the GameData class, as a reader of the first record does.
sealed class AnyLibraryBinder : SerializationBinder {
  public string LibraryName;
  public Type MoreType;

  public override Type BindToType(string assemblyName, string typeName) {
    if (typeName == "GameData") return typeof(GameData);
    if (typeName == "MoreGameData" && MoreType != null) return MoreType;
    throw new SerializationException("no class " + typeName);
  }

  public override void BindToName(Type type, out string assemblyName, out string typeName) {
    assemblyName = LibraryName;
    typeName = type == typeof(GameData) ? "GameData" : "MoreGameData";
  }
}

// The two records of one save.
sealed class Save {
  public GameData First;
  public object More;
}

static class SavePeer {
  static readonly CultureInfo Plain = CultureInfo.InvariantCulture;

  static int Main(string[] args) {
    try {
      Type more = Array.IndexOf(args, "--grown") >= 0 ? typeof(GrownMoreGameData)
                                                       : typeof(MoreGameData);
      var files = new List<string>();
      foreach (string arg in args) {
        if (arg != "--grown") files.Add(arg);
      }
      if (files.Count == 2 && files[0] == "read") {
        Console.Out.Write(Text(Read(files[1], more)));
        return 0;
      }
      if (files.Count >= 2 && files[0] == "read-each") {
        return ReadEach(files, more);
      }
      if (files.Count == 2 && files[0] == "read-first") {
        Console.Out.Write(ReadFirst(files[1]));
        return 0;
      }
      if (files.Count >= 3 && files[0] == "write") {
        Write(Parse(File.ReadAllText(files[1]), more), files[2], files);
        return 0;
      }
      if (files.Count == 3 && files[0] == "time") {
        double microseconds = Time(Read(files[1], more), int.Parse(files[2], Plain));
        Console.Out.WriteLine(microseconds.ToString("R", Plain));
        return 0;
      }
      Console.Error.WriteLine("usage: SavePeer read FILE | read-each FILE... | read-first FILE | " +
                              "write TEXT FILE [options] | time FILE ROUNDS");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine("error: " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }

  static int ReadEach(List<string> files, Type more) {
    int status = 0;
    for (int i = 1; i < files.Count; ++i) {
      Console.Out.Write("== " + files[i] + "\n");
      try {
        Console.Out.Write(Text(Read(files[i], more)));
      } catch (Exception e) {
        Console.Out.Write("error: " + e.GetType().Name + ": " + e.Message + "\n");
        status = 1;
      }
    }
    return status;
  }

  static Save Read(string path, Type more) {
    using (var stream = File.OpenRead(path)) {
      Save save = Read(stream, more);
      if (stream.Position != stream.Length) {
        throw new SerializationException((stream.Length - stream.Position) + " bytes follow");
      }
      return save;
    }
  }

  static Save Read(Stream stream, Type more) {
    var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder { MoreType = more } };
    var save = new Save { First = (GameData)formatter.Deserialize(stream) };
    if (stream.Position < stream.Length) {
      save.More = formatter.Deserialize(stream);
      if (save.More.GetType() != more) {
        throw new SerializationException("the second record is a " + save.More.GetType().Name);
      }
    } else {
      save.More = Activator.CreateInstance(more);
    }
    return save;
  }

  static string ReadFirst(string path) {
    var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
    using (var stream = File.OpenRead(path)) {
      var data = (GameData)formatter.Deserialize(stream);
      return Text(data) + "unread=" + (stream.Length - stream.Position) + "\n";
    }
  }

  static void Write(Save save, string path, List<string> args) {
    var binder = new AnyLibraryBinder();
    var formatter = new BinaryFormatter { Binder = binder };
    for (int i = 3; i < args.Count; ++i) {
      if (args[i] == "--library" && i + 1 < args.Count) {
        binder.LibraryName = args[++i];
      } else if (args[i] == "--types-when-needed") {
        formatter.TypeFormat = FormatterTypeStyle.TypesWhenNeeded;
      } else {
        throw new ArgumentException("unknown option " + args[i]);
      }
    }
    using (var stream = File.Create(path)) {
      Write(formatter, save, stream);
    }
  }

  static void Write(BinaryFormatter formatter, Save save, Stream stream) {
    formatter.Serialize(stream, save.First);
    if (!AtStart(save.More)) formatter.Serialize(stream, save.More);
  }

  // Whether every field of a record holds what a new one holds, bit for bit.
  static bool AtStart(object record) {
    object fresh = Activator.CreateInstance(record.GetType());
    foreach (FieldInfo field in Members(record.GetType())) {
      if (ValueText(field.GetValue(record)) != ValueText(field.GetValue(fresh))) return false;
    }
    return true;
  }

  // Microseconds for one write and read of the save, measured after a warm-up round of the
  // same size so the runtime has compiled and cached what it needs.
  static double Time(Save save, int rounds) {
    var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
    var stream = new MemoryStream();
    Type more = save.More.GetType();
    double seconds = 0;
    for (int pass = 0; pass < 2; ++pass) {
      var clock = System.Diagnostics.Stopwatch.StartNew();
      for (int i = 0; i < rounds; ++i) {
        stream.SetLength(0);
        Write(formatter, save, stream);
        stream.Position = 0;
        save = Read(stream, more);
      }
      seconds = clock.Elapsed.TotalSeconds;
    }
    return seconds * 1e6 / rounds;
  }

  static FieldInfo[] Members(Type type) {
    // Declaration order, which is also the order BinaryFormatter writes them in.
    var fields = type.GetFields(BindingFlags.Public | BindingFlags.Instance);
    Array.Sort(fields, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
    return fields;
  }

  static string Text(Save save) {
    return Text(save.First) + Text(save.More);
  }

  static string Text(object record) {
    var text = new StringBuilder();
    foreach (FieldInfo field in Members(record.GetType())) {
      text.Append(field.Name).Append('=').Append(ValueText(field.GetValue(record))).Append('\n');
    }
    return text.ToString();
  }

  static string ValueText(object value) {
    if (value == null) return "<null>";
    if (value is string) return (string)value;
    if (value is float) return BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString("x8");
    if (value is double) return BitConverter.DoubleToInt64Bits((double)value).ToString("x16");
    if (value is bool) return (bool)value ? "1" : "0";
    if (value is int) return ((int)value).ToString(Plain);
    if (value is long) return ((long)value).ToString(Plain);
    var parts = new List<string>();
    foreach (object item in (Array)value) parts.Add(ValueText(item));
    return string.Join(" ", parts);
  }

  static Save Parse(string text, Type more) {
    var lines = new Dictionary<string, string>();
    foreach (string line in text.Split('\n')) {
      int equals = line.IndexOf('=');
      if (equals > 0) lines[line.Substring(0, equals)] = line.Substring(equals + 1);
    }
    return new Save { First = (GameData)Parse(lines, typeof(GameData)), More = Parse(lines, more) };
  }

  static object Parse(Dictionary<string, string> lines, Type type) {
    object record = Activator.CreateInstance(type);
    foreach (FieldInfo field in Members(type)) {
      string value;
      if (!lines.TryGetValue(field.Name, out value)) {
        throw new ArgumentException("no line for " + field.Name);
      }
      field.SetValue(record, ParseValue(field.FieldType, value, field.GetValue(record)));
    }
    return record;
  }

  // `fresh` is the field's value in a new record, which gives a grid its size.
  static object ParseValue(Type type, string text, object fresh) {
    if (type == typeof(string)) return text == "<null>" ? null : text;
    if (type == typeof(float)) {
      return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(text, NumberStyles.HexNumber, Plain)), 0);
    }
    if (type == typeof(double)) {
      return BitConverter.Int64BitsToDouble(unchecked((long)ulong.Parse(text, NumberStyles.HexNumber, Plain)));
    }
    if (type == typeof(bool)) return text == "1";
    if (type == typeof(int)) return int.Parse(text, Plain);
    if (type == typeof(long)) return long.Parse(text, Plain);
    string[] parts = text.Split(' ');
    Type element = type.GetElementType();
    if (type.GetArrayRank() == 2) {
      var size = (Array)fresh;
      int columns = size.GetLength(1);
      var grid = Array.CreateInstance(element, size.GetLength(0), columns);
      for (int i = 0; i < parts.Length; ++i) {
        grid.SetValue(ParseValue(element, parts[i], null), i / columns, i % columns);
      }
      return grid;
    }
    Array array = Array.CreateInstance(element, parts.Length);
    for (int i = 0; i < parts.Length; ++i) array.SetValue(ParseValue(element, parts[i], null), i);
    return array;
  }
}

// SPDX-License-Identifier: MIT
// The game's bestiary record in an assembly named and versioned like the game's save library, so
// BinaryFormatter writes and expects the very library name our files carry:
//   write FILE ENTRY...   serialize a bestiary of these entries to FILE
//   print ENTRY...        print that bestiary in the canonical text form
//   read FILE             deserialize FILE strictly and print it the same way
// An entry is a monster name, "(null)" for a null, or "(null)xN" for N nulls in a row.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class SaveStateBestiary {
    public string[] monsters;
}

public static class Program {
    static BinaryFormatter Formatter() {
        return new BinaryFormatter { AssemblyFormat = FormatterAssemblyStyle.Full };
    }

    static SaveStateBestiary Build(string[] args, int first) {
        var monsters = new List<string>();
        for (int i = first; i < args.Length; ++i) {
            if (args[i] == "(null)") {
                monsters.Add(null);
            } else if (args[i].StartsWith("(null)x")) {
                int count = int.Parse(args[i].Substring(7));
                for (int n = 0; n < count; ++n) monsters.Add(null);
            } else {
                monsters.Add(args[i]);
            }
        }
        return new SaveStateBestiary { monsters = monsters.ToArray() };
    }

    static void Emit(string text) {
        var bytes = new UTF8Encoding(false).GetBytes(text);
        using (var stdout = Console.OpenStandardOutput()) stdout.Write(bytes, 0, bytes.Length);
    }

    public static int Main(string[] args) {
        try {
            switch (args.Length > 0 ? args[0] : "") {
                case "write":
                    using (var file = File.Create(args[1])) Formatter().Serialize(file, Build(args, 2));
                    return 0;
                case "print": Emit(CanonicalText.Of(Build(args, 1))); return 0;
                case "read":
                    using (var file = File.OpenRead(args[1])) Emit(CanonicalText.Of(Formatter().Deserialize(file)));
                    return 0;
            }
            Console.Error.WriteLine("usage: write FILE ENTRY... | print ENTRY... | read FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 1;
        }
    }
}

// SPDX-License-Identifier: MIT
// Runs BinaryFormatter for the C++ tests and benchmarks:
//   write DIR          serialize every sample graph to DIR/<name>.bin
//   print NAME         print a sample graph in the canonical text form
//   read FILE          deserialize FILE strictly and print it the same way
//   bench N FILE       time N serializations and deserializations of the full-size graph
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Program {
    static BinaryFormatter Formatter() {
        // Full makes a member missing from the stream an error instead of a silent default.
        return new BinaryFormatter { AssemblyFormat = FormatterAssemblyStyle.Full };
    }

    static byte[] Serialize(object graph) {
        using (var stream = new MemoryStream()) {
            Formatter().Serialize(stream, graph);
            return stream.ToArray();
        }
    }

    static object Deserialize(byte[] bytes) {
        using (var stream = new MemoryStream(bytes)) return Formatter().Deserialize(stream);
    }

    static void Emit(string text) {
        var bytes = new UTF8Encoding(false).GetBytes(text);
        using (var stdout = Console.OpenStandardOutput()) stdout.Write(bytes, 0, bytes.Length);
    }

    static void Bench(int iterations, string file) {
        var graph = Samples.Full();
        var bytes = Serialize(graph);
        File.WriteAllBytes(file, bytes);
        for (int i = 0; i < 5; ++i) Deserialize(Serialize(graph));  // let the JIT settle
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) Serialize(graph);
        double write = clock.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        clock.Restart();
        for (int i = 0; i < iterations; ++i) Deserialize(bytes);
        double read = clock.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        Console.WriteLine("serialize_us {0:R}", write);
        Console.WriteLine("deserialize_us {0:R}", read);
    }

    public static int Main(string[] args) {
        try {
            switch (args.Length > 0 ? args[0] : "") {
                case "write":
                    foreach (var name in Samples.Names)
                        File.WriteAllBytes(Path.Combine(args[1], name + ".bin"), Serialize(Samples.Build(name)));
                    return 0;
                case "print": Emit(CanonicalText.Of(Samples.Build(args[1]))); return 0;
                case "read": Emit(CanonicalText.Of(Deserialize(File.ReadAllBytes(args[1])))); return 0;
                case "bench": Bench(int.Parse(args[1]), args[2]); return 0;
            }
            Console.Error.WriteLine("usage: write DIR | print NAME | read FILE | bench N FILE");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 1;
        }
    }
}

// SPDX-License-Identifier: MIT
// Members of every other kind the format has, for the record-level reader, writer and dump tool:
// they must carry any stream BinaryFormatter writes, not only our record classes.
using System;
using System.Collections.Generic;

[Serializable]
public class Exotic {
    public long int64 = long.MinValue;
    public ulong uint64 = ulong.MaxValue;
    public double real = Math.PI;
    public char latin = 'é';
    public char euro = '€';
    public decimal money = 12.345m;
    public DateTime when = new DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind.Utc);
    public TimeSpan span = TimeSpan.FromSeconds(90);
    public byte octet = 200;
    public sbyte small = -5;
    public short int16 = -300;
    public ushort uint16 = 60000;
    public uint uint32 = 4000000000;
    public object boxed = 42;
    public object boxedText = "boxed";
    public object[] objects = { 1, "two", null, 3.0, null, null };
    public int[,] grid = { { 1, 2, 3 }, { 4, 5, 6 } };
    public int[][] jagged = { new[] { 1 }, null, new int[0] };
    public List<int> list = new List<int> { 1, 2 };
    public char[] chars = { 'a', 'ß', '€' };
    public decimal[] decimals = { 1.5m, -2m };
    public double[] doubles = { 0.5, double.NegativeInfinity };
    public long[] longs = { 1, -1 };
}

// SPDX-License-Identifier: MIT
// Prints an object graph in the text form tests/nrbf/support/canonical_text.cpp prints ours in:
// every string, array and record gets a number when first met (#n) and is named by it after (@n),
// so shared and distinct objects show; floats print as their bits so nothing is rounded.
using System;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;

public class CanonicalText {
    readonly StringBuilder text = new StringBuilder();
    readonly ObjectIDGenerator ids = new ObjectIDGenerator();

    public static string Of(object graph) {
        var printer = new CanonicalText();
        printer.Value(graph, 0);
        printer.text.Append('\n');
        return printer.text.ToString();
    }

    bool Seen(object o, string prefix) {
        bool first;
        long id = ids.GetId(o, out first);
        text.Append(prefix).Append(first ? "#" : "@").Append(id);
        return !first;
    }

    void Value(object value, int indent) {
        if (value == null) { text.Append("null"); return; }
        if (value is string) { if (!Seen(value, "String")) text.Append(' ').Append(Quote((string)value)); return; }
        if (value is int) { text.Append("Int32 ").Append((int)value); return; }
        if (value is float) { text.Append("Single ").Append(Bits((float)value)); return; }
        if (value is bool) { text.Append("Boolean ").Append((bool)value ? "true" : "false"); return; }
        if (value is Enum) { text.Append(value.GetType().Name).Append(' ').Append(Convert.ToInt32(value)); return; }
        if (value is Array) { Array((Array)value, indent); return; }
        Record(value, indent);
    }

    void Record(object record, int indent) {
        if (Seen(record, record.GetType().Name)) return;
        text.Append(" {\n");
        foreach (var field in record.GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
            Indent(indent + 2).Append(field.Name).Append(": ");
            Value(field.GetValue(record), indent + 2);
            text.Append('\n');
        }
        Indent(indent).Append('}');
    }

    void Array(Array array, int indent) {
        var element = array.GetType().GetElementType();
        if (Seen(array, element.Name + "[" + array.Length + "]")) return;
        if (element == typeof(string) || (element.IsClass && element != typeof(string))) {
            text.Append(" {\n");
            foreach (var item in array) { Indent(indent + 2); Value(item, indent + 2); text.Append('\n'); }
            Indent(indent).Append('}');
            return;
        }
        text.Append(" {");
        int i = 0;
        foreach (var item in array) {
            if (element == typeof(bool)) { text.Append((bool)item ? '1' : '0'); continue; }
            if (i++ > 0) text.Append(", ");
            text.Append(element == typeof(float) ? Bits((float)item) : Convert.ToInt32(item).ToString());
        }
        text.Append('}');
    }

    StringBuilder Indent(int n) { return text.Append(' ', n); }

    static string Bits(float f) {
        return "0x" + BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8");
    }

    static string Quote(string s) {
        var quoted = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') quoted.Append('\\').Append(c);
            else if (c < 0x20) quoted.Append("\\x").Append(((int)c).ToString("x2"));
            else quoted.Append(c);
        }
        return quoted.Append('"').ToString();
    }
}

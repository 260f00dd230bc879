package myquenby.t3print.v2025;
import java.io.*;
import java.util.Vector;

import java.util.HashMap;
import myquenby.makereport.*;

public class TaxData_Sample extends TaxFormData
{
StringField fld_trust_name = new StringField("fld_trust_name", 120, 65536, 268435455);
FloatField fld_1_2 = new FloatField("fld_1_2", 65942, 268435455);
IntField fld_prov = new IntField("fld_prov", 65536, 268435455);
IntField fld_ws_bSection216 = new IntField("fld_ws_bSection216", 65536, 268435455);
IntField fld_notused_1 = new IntField("fld_notused_1", 65640, 65695);
DateField fld_start_date = new DateField("fld_start_date", 65536, 268435455);
DateTimeField fld_stamp = new DateTimeField("fld_stamp", 65536, 268435455);
IntField fld_overwrite_line471 = new IntField("fld_overwrite_line471", 65536, 268435455);
FloatField fld_tax_np = new FloatField("fld_tax_np", 65536, 268435455);
FloatField fld_a_b.c = new FloatField("fld_a_b.c", 65536, 268435455);
StringField fld_NotUsedName = new StringField("fld_NotUsedName", 30, 65600, 268435455);
IntField wsA_fld_count = new IntField("wsA_fld_count", 65536, 268435455);
StringField wsA_fld_note = new StringField("wsA_fld_note", 10, 65536, 268435455);

public TaxData_Sample()
{
m_data.add(fld_trust_name);
m_data.add(fld_1_2);
m_data.add(fld_prov);
m_data.add(fld_ws_bSection216);
m_data.add(fld_notused_1);
m_data.add(fld_start_date);
m_data.add(fld_stamp);
m_data.add(fld_overwrite_line471);
m_data.add(fld_tax_np);
m_data.add(fld_a_b.c);
m_data.add(fld_NotUsedName);
m_data.add(wsA_fld_count);
m_data.add(wsA_fld_note);
}
public int pages() { return 1; }
}

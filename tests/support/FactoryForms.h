// Every form, slip and note the program's factories make, federal or from the program's own
// provincial plug-ins, as rows of a data-driven test: a test that walks them covers a new form as
// soon as its factory case exists.
#pragma once

#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "notes/TaxData_TaxNote.h"

#include "TaxDataForm.h"

#include <QTest>

#include <memory>

// Where a form comes from.
enum class Maker { Federal, Provincial, Slip, IssuedSlip, Note };

class FactoryForms
{
public:
    // The program's own plug-ins, as built beside it.
    FactoryForms()
        : m_loader(std::make_unique<CProvPluginLoader>(QStringLiteral(TAVREL_PROGRAM_PLUGIN_DIR))),
          m_provinces(std::make_unique<T2AllProvTaxMgr>(m_loader.get()))
    {
        m_provinces->BindManagers();
    }
    ~FactoryForms()
    {
        m_provinces.reset();
        m_loader.reset();
    }

    CProvPluginLoader *loader() const { return m_loader.get(); }

    // A new form, or null where the factory makes none for the id.
    CTaxData_Form *make(Maker maker, int id) const
    {
        switch (maker) {
        case Maker::Federal:
            return NewFederalFormData(ENUMTYPE_FORM(id));
        case Maker::Provincial:
            return m_provinces->NewFormData(ENUMTYPE_FORM(id), false);
        case Maker::Slip:
            return NewSlipData(ENUMTYPE_SLIP(id), IndividualTaxData::kReceivedSlip);
        case Maker::IssuedSlip:
            return NewSlipData(ENUMTYPE_SLIP(id), IndividualTaxData::kIssuedSlip);
        case Maker::Note:
            return NewTaxNoteData();
        }
        return nullptr;
    }

    // The columns "maker" and "id", a row for each thing made; issued slips only when asked.
    // Returns the number of rows.
    int addRows(bool withIssuedSlips) const
    {
        QTest::addColumn<int>("maker");
        QTest::addColumn<int>("id");
        int rows = 0;
        auto row = [&](Maker maker, int id, QString const &title) {
            if (std::unique_ptr<CTaxData_Form> made{make(maker, id)}) {
                QTest::newRow(qPrintable(title)) << int(maker) << id;
                ++rows;
            }
        };
        for (int id = 0; id < GLOBAL_FORMS_COUNT; ++id) {
            row(Maker::Federal, id, QString::fromLatin1(Global_Forms_Info[id].title));
            row(Maker::Provincial, id, QStringLiteral("provincial ") + QString::fromLatin1(Global_Forms_Info[id].title));
        }
        for (STRUCT_SLIP_INFO const &slip : Global_Slips_Info)
            row(Maker::Slip, slip.id, QStringLiteral("slip ") + QString::fromLatin1(slip.code));
        if (withIssuedSlips) {
            for (int issued : {SLIP_ISSUING_T3, SLIP_ISSUING_NR4, SLIP_ISSUING_FILINGINFO})
                row(Maker::IssuedSlip, issued, QStringLiteral("issued slip %1").arg(issued));
        }
        row(Maker::Note, 0, QStringLiteral("tax note"));
        return rows;
    }

    // The form of the current row.
    std::unique_ptr<CTaxData_Form> fetched() const
    {
        QFETCH(int, maker);
        QFETCH(int, id);
        return std::unique_ptr<CTaxData_Form>(make(Maker(maker), id));
    }

private:
    std::unique_ptr<CProvPluginLoader> m_loader;
    std::unique_ptr<T2AllProvTaxMgr> m_provinces;
};

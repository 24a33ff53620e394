/*
 * Exercises ParametersCheck, which keeps a confirmed flag for each watched parameter of the
 * fixture's Parameters object and reports the overall state by writing paramConfirmed through
 * signalParamWrite. Each test gets a fresh StoreFixture from init, seeds values with report or
 * reportWord, and only then calls makeCheck, so the check starts from those values and the spy
 * sees its writes from construction on. The assertions read per-entry flags through entry(), the
 * overall isConfirmed(), whether the editing window runs, and the values written to
 * paramConfirmed. Wizard entries go through slotSetValueParam, while controller changes arrive as
 * fixture reports.
 */
#include "parameterscheck.h"
#include "storefixture.h"

#include <QtTest>

// Confirmation of the motor, transformer and cable data.
class TstParametersCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startKeepsConfirmationOnlyWhenComplete_data();
    void startKeepsConfirmationOnlyWhenComplete();
    void wizardEntryThenReportKeepsConfirmation();
    void changeFromElsewhereWithdrawsAll();
    void changeBelowResolutionIsNoChange();
    void zeroWhileEditingUnconfirmsThatEntry();
    void filterDataOnlyWithFilter();
    void inductanceMethodChoosesRequiredDatum_data();
    void inductanceMethodChoosesRequiredDatum();

private:
    // Every watched datum set, the controller holding the confirmation.
    void reportCompleteData();
    // Creates the spy before the check, so writes made inside the ParametersCheck constructor are
    // captured too; each call replaces the earlier spy. The caller owns the returned check and has
    // to set m_check itself.
    std::unique_ptr<ParametersCheck> makeCheck()
    {
        m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
        return std::make_unique<ParametersCheck>(m_store->params.get());
    }
    QList<float> confirmationWrites() const
    {
        QList<float> values;
        // Keeps only writes whose first argument is paramConfirmed and decodes the raw word in the
        // second argument as a float, so a write of the word for 1.0f yields 1.0.
        for (const QVariantList &write : *m_writes) {
            if (write.at(0).value<quint16>() == ParametersCheck::paramConfirmed)
                values << unTypeData::fromWord(write.at(1).toUInt()).toFloat();
        }
        return values;
    }
    // Needs m_check to be set; an id listed in except must be unconfirmed and every other id of
    // both lists confirmed, otherwise the result is false.
    bool allConfirmed(std::initializer_list<quint16> except = {}) const;

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<QSignalSpy> m_writes;
    // Non-owning pointer into the test's own unique_ptr, valid only until that test function
    // returns.
    ParametersCheck *m_check = nullptr;
};

void TstParametersCheck::init()
{
    m_store = std::make_unique<StoreFixture>();
}

void TstParametersCheck::cleanup()
{
    // The spy is connected to the store's params object, so it is dropped before the store.
    m_writes.reset();
    m_store.reset();
}

void TstParametersCheck::reportCompleteData()
{
    // Every general datum gets 10.0 and every filter datum 2.0, both non-zero, so each counts as
    // set; a test clears one by reporting 0 afterwards.
    for (quint16 id : ParametersCheck::generalIdList)
        m_store->report(id, 10.0f);
    for (quint16 id : ParametersCheck::filterIdList)
        m_store->report(id, 2.0f);
    m_store->report(ParametersCheck::paramConfirmed, 1.0f);
    m_store->report(ParametersCheck::paramFilterPresent, 1.0f);
    m_store->report(ParametersCheck::paramInductanceMethod, 2.0f);
}

bool TstParametersCheck::allConfirmed(std::initializer_list<quint16> except) const
{
    for (const quint16 *list : { ParametersCheck::generalIdList, ParametersCheck::filterIdList }) {
        // The two lists are plain arrays, so the matching size constant is chosen by comparing
        // pointers.
        const int size = list == ParametersCheck::generalIdList ? ParametersCheck::generalIdListSize
                                                                : ParametersCheck::filterIdListSize;
        for (int i = 0; i < size; ++i) {
            const bool expected = std::find(except.begin(), except.end(), list[i]) == except.end();
            if (m_check->entry(list[i])->confirmed != expected)
                return false;
        }
    }
    return true;
}

void TstParametersCheck::startKeepsConfirmationOnlyWhenComplete_data()
{
    QTest::addColumn<int>("unsetId");
    QTest::addColumn<float>("controllerFlag");
    QTest::addColumn<bool>("confirmed");

    // An unsetId of 0 clears nothing, because the test reports 0 only for a non-zero id.
    QTest::newRow("complete") << 0 << 1.0f << true;
    QTest::newRow("cable length not set") << 35 << 1.0f << false;
    QTest::newRow("controller holds no confirmation") << 0 << 0.0f << false;
}

void TstParametersCheck::startKeepsConfirmationOnlyWhenComplete()
{
    QFETCH(int, unsetId);
    QFETCH(float, controllerFlag);
    QFETCH(bool, confirmed);

    reportCompleteData();
    // Reported before the check exists, so the check starts with this datum unset rather than
    // seeing it change.
    if (unsetId)
        m_store->report(quint16(unsetId), 0.0f);
    // Reported after reportCompleteData so that the row's flag replaces the 1.0 reported there.
    m_store->report(ParametersCheck::paramConfirmed, controllerFlag);
    auto check = makeCheck();
    m_check = check.get();

    QCOMPARE(allConfirmed(), confirmed);
    if (confirmed) {
        // With complete data and the controller flag at 1, construction writes 1.0 exactly once;
        // in the other rows the last write is 0.
        QCOMPARE(confirmationWrites(), QList<float> { 1.0f });
    } else {
        QCOMPARE(confirmationWrites().last(), 0.0f);
        QVERIFY(!m_check->isConfirmed());
    }
}

void TstParametersCheck::wizardEntryThenReportKeepsConfirmation()
{
    reportCompleteData();
    auto check = makeCheck();
    m_check = check.get();
    const quint32 current = unTypeData::fromFloat(25.5f).toU32();
    // A wizard entry opens the editing window; the controller then echoing the same word leaves
    // every entry confirmed.
    m_check->slotSetValueParam(10017, current);
    QVERIFY(m_check->isEditingWindowRunning());
    m_store->reportWord(10017, current);
    QVERIFY(allConfirmed());
    QVERIFY(m_check->isConfirmed());
}

void TstParametersCheck::changeFromElsewhereWithdrawsAll()
{
    reportCompleteData();
    auto check = makeCheck();
    m_check = check.get();
    QVERIFY(!m_check->isEditingWindowRunning());
    // Changed without a wizard entry: every listed id loses its confirmation, any id in the two
    // lists that is not listed keeps it, 0 goes to paramConfirmed and the window starts.
    m_store->report(35, 1200.0f);
    QVERIFY(
        allConfirmed({ 10015, 10016, 10017, 10018, 10019, 10020, 32,   35,   773,  721,  38,  696, 697, 10283,
                       1051,  10024, 33,    698,   1213,  1172,  1173, 1339, 1176, 1174, 695, 714, 1340 }));
    QCOMPARE(confirmationWrites().last(), 0.0f);
    QVERIFY(m_check->isEditingWindowRunning());
}

void TstParametersCheck::changeBelowResolutionIsNoChange()
{
    reportCompleteData(); // 10017 (resolution 0.1) is 10.0
    auto check = makeCheck();
    m_check = check.get();
    // 10.001 differs from 10.0 by 0.001, less than the 0.1 step, so nothing is withdrawn and no
    // window opens; 10.1 is one full step and unconfirms the entry.
    m_store->report(10017, 10.001f);
    QVERIFY(allConfirmed());
    QVERIFY(!m_check->isEditingWindowRunning());
    m_store->report(10017, 10.1f);
    QVERIFY(!m_check->entry(10017)->confirmed);
}

void TstParametersCheck::zeroWhileEditingUnconfirmsThatEntry()
{
    reportCompleteData();
    auto check = makeCheck();
    m_check = check.get();
    // This entry opens the editing window that the next steps depend on.
    m_check->slotSetValueParam(32, unTypeData::fromFloat(400.0f).toU32());
    // A wizard entry of 0 is no entry at all.
    m_check->slotSetValueParam(33, 0);
    // The controller echoing 0 for 33 unconfirms 33 alone, not the whole set.
    m_store->report(33, 0.0f);
    QVERIFY(allConfirmed({ 33 }));
    // A later change within the window withdraws nothing else.
    m_store->report(38, 12.0f);
    QVERIFY(allConfirmed({ 33 }));
}

void TstParametersCheck::filterDataOnlyWithFilter()
{
    reportCompleteData();
    // Without a filter, 714 at 0 still leaves the check confirmed, so filter data are not needed
    // for confirmation.
    m_store->report(ParametersCheck::paramFilterPresent, 0.0f);
    m_store->report(714, 0.0f);
    auto check = makeCheck();
    m_check = check.get();
    QVERIFY(m_check->isConfirmed());

    // Not watched without a filter...
    m_store->report(695, 5.0f);
    QVERIFY(!m_check->isEditingWindowRunning());
    // ...but wizard entries are still recorded.
    m_check->slotSetValueParam(714, unTypeData::fromFloat(30.0f).toU32());
    QVERIFY(m_check->entry(714)->confirmed);
}

void TstParametersCheck::inductanceMethodChoosesRequiredDatum_data()
{
    QTest::addColumn<float>("method");
    QTest::addColumn<int>("unconfirmed");
    QTest::addColumn<bool>("confirmed");

    // Method 0 needs 696 and method 1 needs 697; any other method needs both, so clearing either
    // one fails.
    QTest::newRow("method 0 needs no 697") << 0.0f << 697 << true;
    QTest::newRow("method 0 needs 696") << 0.0f << 696 << false;
    QTest::newRow("method 1 needs no 696") << 1.0f << 696 << true;
    QTest::newRow("method 1 needs 697") << 1.0f << 697 << false;
    QTest::newRow("other method needs both") << 2.0f << 696 << false;
}

void TstParametersCheck::inductanceMethodChoosesRequiredDatum()
{
    QFETCH(float, method);
    QFETCH(int, unconfirmed);
    QFETCH(bool, confirmed);

    reportCompleteData();
    m_store->report(ParametersCheck::paramInductanceMethod, method);
    auto check = makeCheck();
    m_check = check.get();
    // Within the editing window a 0 unconfirms just that datum.
    m_check->slotSetValueParam(10015, unTypeData::fromFloat(10.0f).toU32());
    // The row's datum drops to 0; confirmation survives only when the chosen method does not need
    // it.
    m_store->report(quint16(unconfirmed), 0.0f);
    QCOMPARE(m_check->isConfirmed(), confirmed);
}

QTEST_GUILESS_MAIN(TstParametersCheck)
#include "tst_parameterscheck.moc"

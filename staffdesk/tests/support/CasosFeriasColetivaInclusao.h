/*
 * Builds a small payroll world in a test database, runs the collective vacation's inclusion on it
 * and checks the rows, messages and calculation requests the run leaves behind. SetUp writes the
 * lookup tables, then the contracts, then their acquisition periods, and fetches from the plugin
 * the setter for the union stability source. A test starts a run through Incluir and reads the
 * outcome back with Recibos, Afastamentos, Contar and NaArvore. A test that runs the inclusion
 * again on the same database calls Desfazer in between. The tests form one macro, which a concrete
 * fixture expands under its own name.
 */
#pragma once
// Cases of the collective vacation's inclusion over a database, run
// unchanged on Firebird and on PostgreSQL. One company and its contracts,
// each showing one path of the walk:
//   20  one period, 25 days of balance (a bonus that does not fit)
//   21  two open periods, balances 12 and 5 (less than the 20 days asked)
//   22  admitted after the year mark: 15 days acquired
//   23  one period with 7.5 days of balance
//   24  another leave inside the enjoyment
//   25  one full period (30 days)
//   26  no balance left
// The receipts' calculations are watched through the screen's observer.
#include "staffdesk/tests/support/CasosFeriasColetiva.h"
#include "staffdesk/vacation/SubstitutosFerias.h"
#include "platform/core/StrUtils.h"

namespace teste {

// The expected figures in the tests rest on the rows written here, so a changed date, balance or
// code moves several assertions at once. The vacation itself comes from the base class: tests that
// pass no dates expect it to run from 01/07/2025 for 20 days, ending on 20/07 with the return on
// 21/07. Contract codes must stay distinct across companies, because the readers filter by
// contract alone.
class CasosFeriasColetivaInclusao : public CasosFeriasColetiva {
 protected:
  // One row of RECIBOFERIAS as the tests compare it. Recibos fills it by position, so the order of
  // the fields here must match the braces there; neighbouring fields share a type, and a swap
  // would still compile.
  struct Recibo {
    // The dates are whole days, with 0 where the column is null. The end is the last day of
    // enjoyment and the return is the day after it: 12 days from 01/07 end on 12/07 and return on
    // 13/07.
    pl::TDateTime inicioPeriodo = 0, inicio = 0, fim = 0, retorno = 0, abono = 0;
    // Days may be fractional, as in the 7.5 days of contract 23. The paid days are those asked
    // beyond the balance when they become a paid leave: contract 22 has 15 of the 20 days, so
    // diasRemun is 5.
    double dias = 0, diasAbono = 0, diasRemun = 0;
    // Kept as the column's text, "1" or "0". When a vacation is split over two receipts, the
    // advance goes with the first one: contract 21 shows "1" and then "0".
    std::string adto13;
    // The form decides what happens to days beyond the balance. For contract 23, with 7.5 days,
    // form 2 leaves one receipt of 7.5 days, while form 3 adds a second one from the next period,
    // and the two sum to 20.
    int forma = 0;
  };
  // One row of AFASTAMENTO written by a run. It is also filled by position, in Afastamentos, so
  // the field order matters here too.
  struct Afast {
    pl::TDateTime inicio = 0, termino = 0;
    // In the tests sit is 2 for the vacation itself and 9 for the paid leave that follows it. The
    // hours carry the part of a day that dates cannot show, in the unit of the schedule's
    // CARGAHORDIARIA: half of a 480 day gives 240. A null column reads as 0.
    int sit = 0, horas = 0;
  };

  // The order matters: the base class prepares the database and the run, the plugin's setter is
  // fetched next, and data goes in last. The contracts point to the contract type, union and
  // schedule inserted in the loop, and the periods point to the contracts.
  void SetUp() override {
    CasosFeriasColetiva::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so control
    // still arrives here. Without this test the inserts below would run with no prepared database
    // behind them.
    if (IsSkipped() || HasFatalFailure()) return;
    // RTLD_NOLOAD opens nothing new: it gives a handle to the plugin if the process already holds
    // it, and null otherwise. The setter must act on the very copy that runs the inclusion, so a
    // null handle has to stop the test rather than lead to a fresh load.
    void* h = dlopen(pl::JuntoAoPrograma(STAFFDESK_PLUGIN).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    // The symbol is looked up by its unmangled name and cast to SetFonte. The compiler cannot
    // compare the two signatures, so a change to the exported function must be repeated in that
    // alias by hand.
    setFonte_ = reinterpret_cast<SetFonte>(dlsym(h, "StaffdeskSetFonteEstabilSindicatoFerColet"));
    // This gives back the reference taken by dlopen above. The plugin was loaded before that call
    // and remains loaded, so the address in setFonte_ stays valid.
    dlclose(h);
    ASSERT_NE(setFonte_, nullptr);
    // The entitlement is 30 days, earned at 2.5 a month. Codes tie the rows together: right 1 is
    // used by contract type 1, and union 5 and schedule 1 are the ones Contratar assigns. The last
    // row is contract 24's leave, 10/07 to 15/07, which falls inside the enjoyment of 01/07 to
    // 20/07. Its situation 5 must stay apart from the codes a run writes, since Afastamentos and
    // Desfazer recognise the fixture's own leave by it.
    for (const char* sql : {
             "INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, DESCRDIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) VALUES "
             "(1, 'CLT', 30, 2.5)",
             "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (1, 5, 30)",
             "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (1, 14, 24)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, CODIGODIRFERIAS, PROPORCCALCULOFERIASDIA) VALUES (1, 1, "
             "'0')",
             "INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, CONTRPERAQUIS, DIASAVOFERIAS) VALUES "
             "(5, DATE '2019-01-01', DATE '2019-01-01', 1, 15)",
             "INSERT INTO SITUACAO (CODIGOSIT, TIPOSIT, PERDEFERIAS) VALUES (2, '07', 0)",
             "INSERT INTO SITUACAO (CODIGOSIT, TIPOSIT, PERDEFERIAS) VALUES (5, '03', 0)",
             "INSERT INTO SITUACAO (CODIGOSIT, TIPOSIT, PERDEFERIAS) VALUES (9, '09', 0)",
             "INSERT INTO ESCALA (CODIGOESCALA, CARGAHORDIARIA) VALUES (1, 480)",
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
             "VALUES (1, 24, DATE '2025-07-10', 1, 5, DATE '2025-07-15')",
         })
      pl::ExecutarSQLDireto(sql);
    // The admission date picks the path. With the vacation starting on 01/07/2025, contract 21 was
    // admitted well over a year before and contract 22 just six months before. The codes must
    // agree with those in Periodos and with the leave inserted above.
    struct Contrato {
      int codigo;
      const char* admissao;
    } contratos[] = {{20, "2020-01-01"}, {21, "2023-01-01"}, {22, "2025-01-01"}, {23, "2020-01-01"},
                     {24, "2020-01-01"}, {25, "2020-01-01"}, {26, "2020-01-01"}};
    for (const Contrato& c : contratos) Contratar(1, c.codigo, c.admissao);
    // Desfazer calls the same function, so a second run in one test starts from the same balances
    // as the first.
    Periodos();
  }

  // It runs even when SetUp stopped halfway or the test was skipped, so it cannot assume that the
  // setter was found.
  void TearDown() override {
    // The source is set in the plugin, which outlives the fixture object, and the function a test
    // hands over is a local of that test. Clearing it here keeps one test's stability rule from
    // reaching the next; it is done before the base class tears down its part.
    if (setFonte_) setFonte_(nullptr);
    CasosFeriasColetiva::TearDown();
  }

  // Writes a contract with what the inclusion needs to know about it: the person, the contract,
  // the union and the schedule. Contract type 1, union 5 and schedule 1 are fixed, so SetUp must
  // have inserted them. No acquisition period is created; the caller adds that with Periodo, as
  // the two-company test does for contract 31 of company 2.
  static void Contratar(int empresa, int contrato, const char* admissao) {
    // The admission date serves three rows: union and schedule start on the day of admission, so
    // no day of the contract is left without them.
    const pl::Variant e = empresa, f = contrato, adm = pl::Variant::FromDate(Data(Iso(admissao)));
    // The person's code joins company and contract: company 1 with contract 20 gives 120, company
    // 2 with contract 31 gives 231. It stays unique while contract codes are below 100. The name
    // is what the messages show, as in "24 - Pessoa 24".
    pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)",
                          pl::VarArrayOf({empresa * 100 + contrato, "Pessoa " + std::to_string(contrato)}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
        "VALUES (:E, :F, :P, 1, :A)",
        pl::VarArrayOf({e, f, empresa * 100 + contrato, adm}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (:E, :F, :A, 5)",
        pl::VarArrayOf({e, f, adm}));
    // The schedule gives the length of the day, 480, from which the half day of contract 23 is
    // worked out.
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (:E, :F, :A, 1)",
        pl::VarArrayOf({e, f, adm}));
  }

  // Writes one open acquisition period (SITPERIODO 1, no bonus days taken). The balance is not
  // stored: pagos is what has already been paid out of the 30 days, so a balance of 12 is written
  // as 18. For contract 22, whose year is not complete, the days acquired so far count instead of
  // 30. Dates come in as "yyyy-mm-dd" and pass through Iso, because Data reads "dd/mm/yyyy".
  static void Periodo(int empresa, int contrato, const char* inicio, const char* fim, double pagos) {
    // The payment limit is the period's end plus one year, less 30 days: an end on 31/12/2024
    // gives 31/12/2025 and then 01/12/2025. The values are listed in the order in which the
    // parameters appear in the statement.
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, DATALIMPGTO, SITPERIODO, "
        "DIASJAPAGOS, DIASABONO) VALUES (:E, :F, :I, :T, :L, 1, :P, 0)",
        pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(Data(Iso(inicio))),
                        pl::Variant::FromDate(Data(Iso(fim))), pl::Variant::FromDate(pl::IncYear(Data(Iso(fim)), 1) - 30),
                        pagos}));
  }

  // The acquisition periods of the fixture, as before any run.
  static void Periodos() {
    // 30 - 5 leaves 25 days. The 20 days asked fit, but with a bonus of 10 the total would be 30,
    // so 5 bonus days remain possible.
    Periodo(1, 20, "2024-01-01", "2024-12-31", 5);
    // 30 - 18 leaves 12 days, enjoyed from 01/07 to 12/07. That uses up the period, and the test
    // expects its SITPERIODO to change from 1 to 7.
    Periodo(1, 21, "2023-01-01", "2023-12-31", 18);
    // 30 - 25 leaves 5 days, from 13/07 to 17/07, right after the first period's 12. Together they
    // cover 17 of the 20 days. This row also makes the year after 2023 exist already: when
    // following periods are to be included, it is passed over and 2025 is added, which gives three
    // rows for the contract.
    Periodo(1, 21, "2024-01-01", "2024-12-31", 25);
    // Six months from January to June at 2.5 days give 15 days by 01/07/2025. They are enjoyed
    // until 15/07, and the other 5 of the 20 become a paid leave from 16/07 to 20/07. The run also
    // brings the period's end forward to 30/06/2025.
    Periodo(1, 22, "2025-01-01", "2025-12-31", 0);
    // 30 - 22.5 leaves 7.5 days. The half day takes up a whole date, so the vacation that starts
    // on 01/07 ends on 08/07, with 240 recorded as hours in the leave. A day to disregard on 10/07
    // comes after that end and does not move it.
    Periodo(1, 23, "2024-01-01", "2024-12-31", 22.5);
    // The balance is the full 30 days, so it cannot be the reason for a missing receipt: the leave
    // inserted in SetUp is. With a balance below 20 the case would no longer prove that.
    Periodo(1, 24, "2024-01-01", "2024-12-31", 0);
    // The plain case: 20 of 30 days, ending on 20/07. A bonus of 10 uses up the rest and runs from
    // 21/07 to 30/07. A day to disregard on 10/07 lies inside the enjoyment and moves the end to
    // 21/07.
    Periodo(1, 25, "2024-01-01", "2024-12-31", 0);
    // 30 - 30 leaves nothing, so there is no receipt and the contract is listed under the notice
    // of employees without right. Contract 31 of company 2 is built the same way to show that each
    // company gets its own list.
    Periodo(1, 26, "2024-01-01", "2024-12-31", 30);
  }

  // Everything a run writes undone: the fixture as before any run.
  static void Desfazer() {
    // The periods are deleted as a whole because a run changes existing rows as well as adding new
    // ones. Leaves are filtered, so contract 24's row with situation 5 survives. Rows a test put
    // into these tables itself are lost too: the zero movements of the one-third test do not come
    // back, so the count after its second run shows what that run wrote. Contracts and lookup rows
    // stay, and pedidos_ is not cleared.
    for (const char* sql : {"DELETE FROM RECIBOFERIAS", "DELETE FROM RECIBOFERIASDIASDESCON", "DELETE FROM FERIASMOVIM",
                            "DELETE FROM FUNCESTABIL", "DELETE FROM PERIODOAQUIS",
                            "DELETE FROM AFASTAMENTO WHERE CODIGOSIT <> 5"})
      pl::ExecutarSQLDireto(sql);
    // This must follow the delete, or the old periods would remain beside the new ones. It
    // restores the periods of company 1; a period that a test added for another company has to be
    // written again by that test.
    Periodos();
  }

  // "yyyy-mm-dd" as the platform's "dd/mm/yyyy".
  static std::string Iso(const std::string& iso) { return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4); }

  // Starts a run of the inclusion with the base class's parameters plus the given ones. With no
  // Funcs the run covers the company's contracts, and the first test then expects six
  // calculations: one each for 20, 22, 23 and 25, and two for 21. The list is taken by value, so
  // the caller's copy is left alone and can be used for a second run.
  pl::TnResultadoExecucao Incluir(std::vector<std::pair<std::string, std::string>> extras = {}) {
    // TipoColet goes in front of the test's own parameters, so a test need not repeat it.
    extras.insert(extras.begin(), {"TipoColet", "1"});
    return Rodar(std::move(extras));
  }

  // Reads a contract's receipts in order of vacation start, which is what lets the tests treat
  // r21[0] as the first stretch and r21[1] as its continuation. A contract without receipts gives
  // an empty list, the expected result for 24 and 26.
  static std::vector<Recibo> Recibos(int contrato) {
    auto ds = pl::ExecutarSQL(
        "SELECT DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DATARETORNOFERIAS, DATAABONO, DIASFERIAS, "
        "DIASABONO, DIASREMUN, PAGAADTO13, FORMAGERACAO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = :F ORDER BY 2",
        contrato);
    std::vector<Recibo> r;
    // Null dates become 0, the same value as an unset field in Recibo, and the time of day is
    // dropped so that dates compare equal to those from Data. A receipt without a bonus may have
    // no bonus date, for instance.
    auto dia = [&](int i) { return ds->Fields(i)->IsNull() ? 0.0 : pl::DateOf(ds->Fields(i)->AsDateTime()); };
    // The indexes follow the SELECT list and the braces follow Recibo, so a new column has to be
    // added in the same place in all three. The 13th flag is trimmed because a fixed-width column
    // can come back padded, and "1 " would not equal "1".
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({dia(0), dia(1), dia(2), dia(3), dia(4), ds->Fields(5)->AsFloat(), ds->Fields(6)->AsFloat(),
                   ds->Fields(7)->IsNull() ? 0 : ds->Fields(7)->AsFloat(), pl::Trim(ds->Fields(8)->AsString()),
                   ds->Fields(9)->AsInteger()});
    return r;
  }

  // Returns the leaves a run wrote for a contract, by start date. The fixture's own leave has
  // situation 5 and is filtered out, so the sizes the tests assert count new rows alone: two for
  // contract 22, the vacation and then the paid leave.
  static std::vector<Afast> Afastamentos(int contrato) {
    auto ds = pl::ExecutarSQL(
        "SELECT DATAAFAST, DATATERMINO, CODIGOSIT, QTDEHORAFALTA FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = :F AND "
        "CODIGOSIT <> 5 ORDER BY 1",
        contrato);
    std::vector<Afast> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({pl::DateOf(ds->Fields(0)->AsDateTime()), pl::DateOf(ds->Fields(1)->AsDateTime()),
                   ds->Fields(2)->AsInteger(), ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger()});
    return r;
  }

  // Returns the first column of the first row, so it serves for counts and also for a single value
  // such as SITPERIODO. In the second use the WHERE clause must pick out one row, since further
  // rows would go unnoticed.
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  // Looks for a message in the run's result tree by its whole text, so accents, punctuation and
  // dates must match exactly. The level is ignored: a hit does not tell under which company or
  // notice the text stands. The two-company test needs that and follows IdPai instead.
  static bool NaArvore(const pl::TnResultadoExecucao& r, const std::string& texto) {
    // Nodes are numbered from 1 up to and including Quantidade, so the usual loop from 0 would
    // miss the last one.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (r.Arvore.No(static_cast<pl::TnNoMsg>(i))->Texto == texto) return true;
    return false;
  }

  using SetFonte = void (*)(const std::function<staffdesk::TnEstabilSindicato(int, int, int, int, pl::TDateTime)>*);
  // Stays null until SetUp finds the symbol, which is what TearDown checks. The stability test
  // passes in a source whose last value is 30, and the expected rows then run from the return on
  // 21/07/2025 to 19/08/2025: 11 days in July and 19 in August, both ends counted.
  SetFonte setFonte_ = nullptr;
};

// Expands to the same tests for whichever fixture is named, so the expected results stay identical
// on both databases. The fixture must derive from CasosFeriasColetivaInclusao, because the bodies
// use its protected members. Notes inside must be block comments: the lines are joined by
// backslashes, and a line comment would swallow the rest of the macro. Among the rules held here,
// a calculation that throws on the third receipt must undo the whole run: no receipts, the single
// fixture leave, and no period with SITPERIODO other than 1.
#define CASOS_FERIAS_COLETIVA_INCLUSAO(Fixture)                                                              \
  TEST_F(Fixture, IncludesEachContractAlongItsOwnPath) {                                                     \
    pl::TnResultadoExecucao r = Incluir({{"PagaAdto13", "1"}});                                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    /* two open periods: the second receipt starts on the first's return, without the 13th advance */       \
    auto r21 = Recibos(21);                                                                                  \
    ASSERT_EQ(r21.size(), 2u);                                                                               \
    EXPECT_EQ(r21[0].inicioPeriodo, Data("01/01/2023"));                                                     \
    EXPECT_EQ(r21[0].inicio, Data("01/07/2025"));                                                            \
    EXPECT_DOUBLE_EQ(r21[0].dias, 12);                                                                       \
    EXPECT_EQ(r21[0].fim, Data("12/07/2025"));                                                               \
    EXPECT_EQ(r21[0].retorno, Data("13/07/2025"));                                                           \
    EXPECT_EQ(r21[0].adto13, "1");                                                                           \
    EXPECT_EQ(r21[0].forma, 3); /* admitted before the year mark: negative period */                        \
    EXPECT_EQ(r21[1].inicioPeriodo, Data("01/01/2024"));                                                     \
    EXPECT_EQ(r21[1].inicio, r21[0].retorno);                                                                \
    EXPECT_DOUBLE_EQ(r21[1].dias, 5);                                                                        \
    EXPECT_EQ(r21[1].adto13, "0");                                                                           \
    auto a21 = Afastamentos(21);                                                                             \
    ASSERT_EQ(a21.size(), 2u);                                                                               \
    EXPECT_EQ(a21[1].inicio, Data("13/07/2025"));                                                            \
    EXPECT_EQ(a21[1].termino, Data("17/07/2025"));                                                           \
    EXPECT_EQ(Contar("SELECT SITPERIODO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 21 AND DATAINICIAL = DATE "  \
                     "'2023-01-01'"),                                                                        \
              7);                                                                                            \
    /* admitted after the year mark, form 1: the days past the balance are a paid leave after the vacation */ \
    auto r22 = Recibos(22);                                                                                  \
    ASSERT_EQ(r22.size(), 1u);                                                                               \
    EXPECT_EQ(r22[0].forma, 1);                                                                              \
    EXPECT_DOUBLE_EQ(r22[0].dias, 15);                                                                       \
    EXPECT_DOUBLE_EQ(r22[0].diasRemun, 5);                                                                   \
    auto a22 = Afastamentos(22);                                                                             \
    ASSERT_EQ(a22.size(), 2u);                                                                               \
    EXPECT_EQ(a22[0].sit, 2);                                                                                \
    EXPECT_EQ(a22[0].termino, Data("15/07/2025"));                                                           \
    EXPECT_EQ(a22[1].sit, 9);                                                                                \
    EXPECT_EQ(a22[1].inicio, Data("16/07/2025"));                                                            \
    EXPECT_EQ(a22[1].termino, Data("20/07/2025"));                                                           \
    /* the period ends the day before the collective vacation */                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 22 AND DATAFINAL = DATE "      \
                     "'2025-06-30' AND SITPERIODO = 7"),                                                     \
              1);                                                                                            \
    /* 7.5 days: the half day is in hours of the schedule's day */                                          \
    auto r23 = Recibos(23);                                                                                  \
    ASSERT_EQ(r23.size(), 1u);                                                                               \
    EXPECT_DOUBLE_EQ(r23[0].dias, 7.5);                                                                      \
    EXPECT_EQ(r23[0].fim, Data("08/07/2025"));                                                               \
    auto a23 = Afastamentos(23);                                                                             \
    ASSERT_EQ(a23.size(), 1u);                                                                               \
    EXPECT_EQ(a23[0].horas, 240);                                                                            \
    /* another leave inside the enjoyment: a notice and no receipt */                                       \
    EXPECT_TRUE(Recibos(24).empty());                                                                        \
    EXPECT_TRUE(NaArvore(r, "24 - Pessoa 24"));                                                              \
    EXPECT_TRUE(NaArvore(r, "Funcionários afastados por outro motivo dentro do período de férias informado.")); \
    /* the full period: one receipt of the days asked */                                                    \
    auto r25 = Recibos(25);                                                                                  \
    ASSERT_EQ(r25.size(), 1u);                                                                               \
    EXPECT_DOUBLE_EQ(r25[0].dias, 20);                                                                       \
    EXPECT_EQ(r25[0].fim, Data("20/07/2025"));                                                               \
    EXPECT_EQ(r25[0].retorno, Data("21/07/2025"));                                                           \
    /* no balance: the notice of employees without right */                                                 \
    EXPECT_TRUE(Recibos(26).empty());                                                                        \
    EXPECT_TRUE(NaArvore(r, "26 - Pessoa 26"));                                                              \
    EXPECT_TRUE(NaArvore(r, "Incluído Recibo de Férias, Data Inicial Férias: 13/07/2025"));                  \
    /* each receipt calculated right after it was written, as a collective receipt */                       \
    int calculos = 0;                                                                                        \
    for (const Pedido& p : pedidos_) {                                                                       \
      EXPECT_EQ(p.tipo, 52);                                                                                 \
      calculos += p.funcs == "21" ? 1 : 0;                                                                   \
    }                                                                                                        \
    EXPECT_EQ(calculos, 2);                                                                                  \
    EXPECT_EQ(pedidos_.size(), 6u);                                                                          \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ADateToDisregardMovesTheEndOnlyInsideTheEnjoyment) {                                       \
    const std::string arquivo = ArquivoDatas("DATA\n10/07/2025\n");                                          \
    pl::TnResultadoExecucao r =                                                                              \
        Incluir({{"Funcs", "23;25"}, {"pDiasDescon", "@" + arquivo}, {"DataRetornoFerias", "22/07/2025"}});  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(Recibos(25).size(), 1u);                                                                       \
    EXPECT_EQ(Recibos(25)[0].fim, Data("21/07/2025"));                                                       \
    ASSERT_EQ(Recibos(23).size(), 1u);                                                                       \
    EXPECT_EQ(Recibos(23)[0].fim, Data("08/07/2025"));                                                       \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 25 AND DATA = DATE "  \
                     "'2025-07-10'"),                                                                        \
              1);                                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, DaysOfRightOnlyDropsWhatNoPeriodCoversAndTheNegativeFormTakesTheNextPeriod) {              \
    /* the following period is included for the short employee in both runs */                             \
    pl::TnResultadoExecucao r =                                                                              \
        Incluir({{"Funcs", "23"}, {"FormaGeracao", "2"}, {"pIncluirPerAquisSuperior", "1"}});                \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    auto dois = Recibos(23);                                                                                 \
    ASSERT_EQ(dois.size(), 1u);                                                                              \
    EXPECT_DOUBLE_EQ(dois[0].dias, 7.5);                                                                     \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 23 AND DATAINICIAL = DATE "    \
                     "'2025-01-01'"),                                                                        \
              1);                                                                                            \
    EXPECT_TRUE(NaArvore(r, "Incluído Período Aquisitivo, Data: 01/01/2025 / 31/12/2025"));                  \
    Desfazer();                                                                                              \
    r = Incluir({{"Funcs", "23"}, {"FormaGeracao", "3"}, {"pIncluirPerAquisSuperior", "1"}});                \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    auto tres = Recibos(23);                                                                                 \
    ASSERT_EQ(tres.size(), 2u);                                                                              \
    EXPECT_DOUBLE_EQ(tres[0].dias + tres[1].dias, 20);                                                       \
    EXPECT_EQ(tres[1].inicioPeriodo, Data("01/01/2025"));                                                    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AnExistingFollowingPeriodIsSkippedAndTheOthersStillGetTheirs) {                            \
    /* 21's first period is followed by its second: only that row is passed over */                        \
    pl::TnResultadoExecucao r = Incluir({{"Funcs", "21;23"}, {"pIncluirPerAquisSuperior", "1"}});            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    for (int contrato : {21, 23})                                                                            \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = " + std::to_string(contrato) + \
                       " AND DATAINICIAL = DATE '2025-01-01'"),                                              \
                1)                                                                                           \
          << contrato;                                                                                       \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 21"), 3);                    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, OneEmployeesShortBalanceLeavesTheNextEmployeesVacationAlone) {                             \
    const std::vector<std::pair<std::string, std::string>> comum = {                                         \
        {"DiasAbono", "10"}, {"DataSolicAbono", "01/06/2025"}, {"FormaGeracao", "2"}};                       \
    auto com = [&](std::vector<std::pair<std::string, std::string>> v) {                                     \
      v.insert(v.end(), comum.begin(), comum.end());                                                         \
      return v;                                                                                              \
    };                                                                                                       \
    pl::TnResultadoExecucao r = Incluir(com({{"Funcs", "25"}}));                                             \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto sozinho = Recibos(25);                                                                        \
    ASSERT_EQ(sozinho.size(), 1u);                                                                           \
    EXPECT_DOUBLE_EQ(sozinho[0].diasAbono, 10);                                                              \
    EXPECT_EQ(sozinho[0].fim, Data("30/07/2025"));                                                           \
    EXPECT_EQ(sozinho[0].abono, Data("21/07/2025"));                                                         \
    Desfazer();                                                                                              \
    /* 20 has room for 5 of the 10 bonus days */                                                            \
    r = Incluir(com({{"Funcs", "20;25"}}));                                                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(Recibos(20).size(), 1u);                                                                       \
    EXPECT_DOUBLE_EQ(Recibos(20)[0].diasAbono, 5);                                                           \
    const auto depois = Recibos(25);                                                                         \
    ASSERT_EQ(depois.size(), 1u);                                                                            \
    EXPECT_DOUBLE_EQ(depois[0].dias, sozinho[0].dias);                                                       \
    EXPECT_DOUBLE_EQ(depois[0].diasAbono, sozinho[0].diasAbono);                                             \
    EXPECT_EQ(depois[0].fim, sozinho[0].fim);                                                                \
    EXPECT_EQ(depois[0].retorno, sozinho[0].retorno);                                                        \
    Desfazer();                                                                                              \
    /* 23's short balance moves its own end: 24's leave is still seen inside the enjoyment */               \
    r = Incluir(com({{"Funcs", "23;24"}}));                                                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Recibos(23).size(), 1u);                                                                       \
    EXPECT_TRUE(Recibos(24).empty());                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AnEmptySelectionWritesNothingAndAFailedCalculationUndoesTheWholeInclusion) {               \
    /* A contract the company does not have is refused before any work. */                                 \
    pl::TnResultadoExecucao r = Incluir({{"Funcs", "99"}});                                                  \
    ASSERT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;                                                      \
    EXPECT_NE(r.Mensagem.find("nenhum contrato cadastrado em 99 na empresa"), std::string::npos) << r.Mensagem; \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIAS"), 0);                                               \
    int n = 0;                                                                                               \
    *observador_ = [&n](TCalculoFolha&) -> bool {                                                            \
      if (++n == 3) throw pl::Exception("falha no cálculo do recibo");                                       \
      return true;                                                                                           \
    };                                                                                                       \
    r = Incluir();                                                                                           \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_NE(r.Mensagem.find("falha no cálculo do recibo"), std::string::npos) << r.Mensagem;              \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIAS"), 0);                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM AFASTAMENTO"), 1);                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM PERIODOAQUIS WHERE SITPERIODO <> 1"), 0);                         \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, StabilityAfterTheReturnIsExtendedOrReplaced) {                                             \
    const std::function<staffdesk::TnEstabilSindicato(int, int, int, int, pl::TDateTime)> fonte =            \
        [](int, int, int, int, pl::TDateTime) { return staffdesk::TnEstabilSindicato{3, 1, 4, 30}; };        \
    setFonte_(&fonte);                                                                                       \
    for (const char* sql : {                                                                                 \
             /* 25 returns on 21/07: its row starting there is extended */                                   \
             "INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, "   \
             "CODIGOMOTIVO) VALUES (1, 25, DATE '2025-07-21', DATE '2025-07-25', 3, 4)",                      \
             /* 23's row overlapping its new stability is replaced */                                        \
             "INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, "   \
             "CODIGOMOTIVO) VALUES (1, 23, DATE '2025-07-05', DATE '2025-08-30', 3, 4)",                      \
             /* one ending before the return stays */                                                        \
             "INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, "   \
             "CODIGOMOTIVO) VALUES (1, 23, DATE '2025-01-01', DATE '2025-01-31', 3, 4)",                      \
         })                                                                                                  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    pl::TnResultadoExecucao r = Incluir({{"Funcs", "23;25"}});                                               \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 25"), 1);                     \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 25 AND DATAFINAL = DATE "       \
                     "'2025-08-19'"),                                                                        \
              1);                                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 23"), 2);                     \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 23 AND DATAINICIAL = DATE "     \
                     "'2025-07-21' AND DATAFINAL = DATE '2025-08-19' AND CODIGOESTABIL = 3 AND CODIGOMOTIVO = 4"), \
              1);                                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RECIBOFERIAS WHERE DIASESTABILIDADE = 30"), 2);                   \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, OneThirdMovementsFollowWhetherTheThirdIsPaidWithTheReceipt) {                             \
    for (const char* sql : {                                                                                 \
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (386, '03.01.50.01')",                  \
             "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (387, '03.02.50.01')",                  \
         })                                                                                                  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    const char* zeros =                                                                                      \
        "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "         \
        "SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, VALOREVENTO) VALUES (1, 25, DATE '2024-01-01', DATE "           \
        "'2025-07-01', 1, :EV, :SEQ, 0)";                                                                    \
    pl::ExecutarSQLDireto(zeros, pl::VarArrayOf({386, 1}));                                                  \
    pl::ExecutarSQLDireto(zeros, pl::VarArrayOf({387, 2}));                                                  \
    const std::vector<std::pair<std::string, std::string>> abono = {                                         \
        {"Funcs", "25"}, {"DiasAbono", "10"}, {"DataSolicAbono", "01/06/2025"}, {"FormaGeracao", "2"}};      \
    auto com = [&](const char* pagaUmTerco) {                                                                \
      auto v = abono;                                                                                        \
      v.push_back({"PagaUmTerco", pagaUmTerco});                                                             \
      return v;                                                                                              \
    };                                                                                                       \
    /* paid with the receipt: the zero movements go */                                                      \
    pl::TnResultadoExecucao r = Incluir(com("1"));                                                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASMOVIM"), 0);                                                \
    Desfazer();                                                                                              \
    /* paid apart: one zero movement for the vacation days and one for the bonus days */                    \
    pl::TnRespostasDialogo::Instancia().Adicionar("MP 927", "Sim");                                          \
    r = Incluir(com("0"));                                                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASMOVIM WHERE CODIGOFUNCCONTR = 25 AND VALOREVENTO = 0 AND "    \
                     "DATAINICIALFERIAS = DATE '2025-07-01'"),                                               \
              2);                                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FERIASMOVIM WHERE CODIGOEVENTO = 387"), 1);                       \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, MultipleReceiptsAreCalculatedOneByOneAsVacationReceipts) {                                 \
    pl::TnResultadoExecucao r = Incluir({{"Funcs", "25"}, {"TpCalc", "1"}});                                 \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
    EXPECT_EQ(pedidos_[0].tipo, 50);                                                                         \
    EXPECT_EQ(pedidos_[0].funcs, "25");                                                                      \
    EXPECT_EQ(pedidos_[0].inicio, Data("01/07/2025"));                                                       \
    EXPECT_EQ(pedidos_[0].fim, Data("20/07/2025"));                                                          \
    EXPECT_EQ(Contar("SELECT TIPORECIBO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 25"), 1);                  \
    EXPECT_EQ(Contar("SELECT FORMAGERACAO FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 25"), 2);                \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EachCompanyListsItsOwnEmployeesWithoutRight) {                                             \
    Contratar(2, 31, "2020-01-01");                                                                          \
    Periodo(2, 31, "2024-01-01", "2024-12-31", 30);                                                          \
    pl::TnResultadoExecucao r = Incluir({{"Empresas", "1-2"}});                                              \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const std::string semDireito = "É preciso ter direito ao avo de Férias para o cálculo pelo processo das " \
                                   "coletivas, Funcionários com Direito a 0 (zero) dias de Férias. Será "     \
                                   "necessário incluir o afastamento para a concessão da licença remunerada " \
                                   "e ajustar o período Aquisitivo.";                                        \
    std::vector<std::string> empresas;                                                                       \
    std::vector<std::string> funcionarios;                                                                   \
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i) {                                               \
      const pl::TnMensagemNo* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i));                                 \
      if (no->Texto != semDireito) continue;                                                                 \
      empresas.push_back(r.Arvore.No(no->IdPai)->Texto);                                                     \
      for (std::size_t j = 1; j <= r.Arvore.Quantidade(); ++j)                                               \
        if (r.Arvore.No(static_cast<pl::TnNoMsg>(j))->IdPai == static_cast<pl::TnNoMsg>(i))                  \
          funcionarios.push_back(r.Arvore.No(static_cast<pl::TnNoMsg>(j))->Texto);                           \
    }                                                                                                        \
    EXPECT_EQ(empresas, (std::vector<std::string>{"Empresa 1 - Empresa Um", "Empresa 2 - Empresa Dois"}));   \
    EXPECT_EQ(funcionarios, (std::vector<std::string>{"26 - Pessoa 26", "31 - Pessoa 31"}));                 \
  }

}  // namespace teste

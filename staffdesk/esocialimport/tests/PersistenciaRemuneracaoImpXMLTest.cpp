// The persistence of staged S-1200 remunerations: payment days, calculation
// types and periods, the items of one contract and event summed before one
// write, the grid's statuses, the transaction per event, and the failures
// that roll back a whole period.
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasRemuneracaoImpXML.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using staffdesk::TnDiasPagtoRemuneracao;

// The validation returns the first message in panel order, or an empty text when the four days are
// accepted. The members stand in this order: full 13th, 13th advance, salary advance, PLR. A
// single blank counts as missing, 0, 32, -1 and "x" are invalid, and " 05" passes as day 5.
TEST(RemunImpXMLRegras, DiasDePagamentoNaOrdemDoPainel) {
  struct {
    TnDiasPagtoRemuneracao dias;
    const char* erro;
  } casos[] = {
      {{"", "", "", ""}, "Parâmetro Dia Pagto. 13º Integral requerido."},
      {{"20", "", "", ""}, "Parâmetro Dia Pagto. 13º Adiantamento requerido."},
      {{"20", "30", " ", "10"}, "Parâmetro Dia Pagto. Adiantamento Salário requerido."},
      {{"20", "30", "20", ""}, "Parâmetro Dia Pagto. PLR requerido."},
      {{"32", "30", "20", "10"}, "Parâmetro Dia Pagto. 13º Integral inválido: informe um dia de 1 a 31."},
      {{"20", "0", "20", "10"}, "Parâmetro Dia Pagto. 13º Adiantamento inválido: informe um dia de 1 a 31."},
      {{"20", "30", "x", "10"}, "Parâmetro Dia Pagto. Adiantamento Salário inválido: informe um dia de 1 a 31."},
      {{"20", "30", "20", "-1"}, "Parâmetro Dia Pagto. PLR inválido: informe um dia de 1 a 31."},
      {{"20", "30", "31", "1"}, ""},
      {{" 05", "30", "31", "1"}, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(staffdesk::ValidarDiasPagamento(c.dias), c.erro) << c.dias.DecimoIntegral;
}

TEST(RemunImpXMLRegras, TipoEDataDePagamentoSemS1210) {
  // The 13th advance is set to 31 on purpose: November turns it into the 30th, February 2023 into
  // the 28th and February 2024 into the 29th.
  const TnDiasPagtoRemuneracao dias{"20", "31", "20", "15"};
  // The first number is the apuração, 1 monthly or 2 annual. Annual gives type 21 even with nature
  // 5501, which would be type 8 in a monthly file. Type 1 takes no day from the panel: it is paid
  // on the 5th.
  struct {
    int ind, nat, tipo;
    const char* per;
    const char* data;
  } casos[] = {
      {1, 5501, 8, "2023-01", "2023-01-20"},   // salary advance
      {2, 5501, 21, "2023-12", "2023-12-20"},  // annual: the 13th salary
      {1, 5504, 20, "2023-11", "2023-11-30"},
      {1, 1300, 12, "2023-03", "2023-03-15"},
      {1, 1000, 1, "2023-03", "2023-03-05"},
      {1, 0, 1, "2023-03", "2023-03-05"},      // no relation
      {1, 5504, 20, "2023-02", "2023-02-28"},  // day 31 in February: the last day
      {1, 5504, 20, "2024-02", "2024-02-29"},
      {1, 5501, 8, "2023-02", "2023-02-20"},
  };
  for (const auto& c : casos) {
    // The three functions are chained as in a real run: the type comes from apuração and nature,
    // the day from the type, and the date from day and competence.
    const int tipo = staffdesk::TipoCalculoRemuneracao(c.ind, c.nat);
    EXPECT_EQ(tipo, c.tipo) << c.nat;
    const pl::TDateTime d = staffdesk::DataPagamentoSemS1210(c.per, staffdesk::DiaPagamentoDoTipo(dias, tipo));
    EXPECT_EQ(pl::FormatDateTime("yyyy-mm-dd", d), c.data) << c.per;
  }
  // The accepted form is four digits, a hyphen and a two-digit month from 01 to 12. For other
  // texts the result is 0, which callers can tell from a real date.
  for (const char* ruim : {"2023-13", "2023/01", "202301", "", "abcd-01", "2023-1"})
    EXPECT_EQ(staffdesk::CompetenciaDoTexto(ruim), 0) << ruim;
}

// The calculation type of a demonstrative: the annual apuração first, then
// the period that the system's own ideDmDev ("<period>-<contract>") names,
// and only for other senders' identifiers the rubric's nature.
TEST(RemunImpXMLRegras, TipoPeloIdeDmDevAntesDaNatureza) {
  // A 0 means that the identifier names no period. Blanks around it are ignored and zeros before
  // the contract are fine, so " 12-1 " gives 12 and "2-000010" gives 2. A missing side, a letter,
  // a second hyphen, period 0 or a six-digit period gives 0.
  struct {
    const char* ide;
    int periodo;
  } formas[] = {{"3-10", 3},   {" 12-1 ", 12}, {"2-000010", 2}, {"ADT-2025-07", 0}, {"3", 0},
                {"-10", 0},    {"3-", 0},      {"3-1a", 0},     {"0-10", 0},         {"D1", 0},
                {"123456-1", 0}, {"3-10-2", 0}, {"", 0}};
  for (const auto& f : formas) EXPECT_EQ(staffdesk::PeriodoDoIdeDmDev(f.ide), f.periodo) << f.ide;
  struct {
    // The members are the apuração, the type of the period that the identifier names (0 for none),
    // the nature of the rubric and the expected type. In an annual file a named type 20 or 21 is
    // kept, while a named monthly type 1 still becomes 21.
    int ind, nomeado, nat, tipo;
  } casos[] = {
      {1, 8, 1099, 8},   // the demo's advance: nature 1099, period of type 8
      {1, 1, 5501, 1},   // a monthly period named: the nature does not move it
      {1, 50, 1000, 50}, // vacation pay of the month
      {2, 1, 1000, 21},  // annual: the 13th salary
      {2, 20, 5504, 20}, // annual, the first instalment's period named: its demonstrative stays there
      {2, 20, 1000, 20},
      {2, 21, 5001, 21}, // the second instalment's
      {2, 0, 5504, 21},  // another sender's annual file: the 13th salary
      {1, 0, 5501, 8},   // another sender: by the nature
      {1, 0, 5504, 20},
      {1, 0, 1300, 12},
      {1, 0, 1099, 1},
  };
  // Both inputs are printed on failure because several cases share the same nature.
  for (const auto& c : casos)
    EXPECT_EQ(staffdesk::TipoCalculoDemonstrativo(c.ind, c.nomeado, c.nat), c.tipo) << c.nomeado << "/" << c.nat;
}

// The reference in the event's own form: hours into minutes, the rate of a
// percentage event from fatorRubr, days and quotas as they came.
TEST(RemunImpXMLRegras, ReferenciaNaFormaDoEvento) {
  struct {
    // The event's kind of reference: 1 is hours, 3 a percentage, and 4 and 5 keep the quantity as
    // it came.
    int refer;
    double qtd;
    // Tells a missing factor from a stored one. A factor stored as 0 is treated like a missing
    // one, so the quantity 40 stays 40.
    bool temFator;
    double fator;
    // Says how the fraction of an hour is read. In hundredths 8.5 is 8.5 * 60 = 510 minutes;
    // otherwise the digits are minutes, so 8.3 is 8:30 and also 510. Results are rounded to whole
    // minutes: 8.33 * 60 = 499.8 gives 500.
    bool cent;
    double esperado;
  } casos[] = {
      {1, 8.5, false, 0, true, 510},   {1, 8.3, false, 0, false, 510}, {1, 220, false, 0, true, 13200},
      {1, 1.25, false, 0, true, 75},   {1, 8.33, false, 0, true, 500}, {1, 0.02, false, 0, true, 1},   {3, 0, true, 50, false, 50},    {3, 12.5, false, 0, false, 12.5},
      {3, 40, true, 0, false, 40},    // a factor staged as 0 is no factor
      {4, 30, false, 0, true, 30},     {4, 2.5, true, 1.25, true, 2.5}, {5, 3, false, 0, false, 3},
      {0, 7.5, false, 0, false, 7.5},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(staffdesk::ReferenciaDoItem(c.refer, c.qtd, c.temFator, c.fator, c.cent), c.esperado)
        << c.refer << "/" << c.qtd;
}

// Type 4 reads the part after the colon as minutes and type 6 as hundredths, so "8:25" is 495 in
// type 6, 8 * 60 + 15. A single digit counts as tens: "8:3" is 8:30. Text without a colon is whole
// hours, 220 * 60 = 13200, and a minus sign covers both parts.
TEST(RemunImpXMLRegras, ReferenciaEmHoras) {
  struct {
    int tipo;
    const char* texto;
    double minutos;
  } casos[] = {{4, "8:30", 510}, {4, "8:3", 510}, {4, "8:05", 485}, {4, "220", 13200}, {6, "8:5", 510},
               {6, "8:25", 495}, {4, "-1:30", -90}, {4, "8:300", 510}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(staffdesk::MontarTipoData(c.tipo, c.texto), c.minutos) << c.texto;
  // "8:75" has more than 59 minutes and "8:301" a third digit that is not zero, whereas "8:300" is
  // accepted above. Letters and a second colon are refused too.
  for (const char* ruim : {"8:75", "a:10", "", "8:301", "1:2:3"}) {
    try {
      staffdesk::MontarTipoData(4, ruim);
      // Reached just when no exception came; without this line a text wrongly accepted would pass
      // the test.
      ADD_FAILURE() << ruim;
    } catch (const pl::Exception& e) {
      // The refused text is part of the message, and the screen hands it on to the user, as the
      // failure test further down shows with "8:75".
      EXPECT_EQ(std::string(e.what()), std::string("Referência inválida: ") + ruim);
    }
  }
}

TEST(RemunImpXMLRegras, GruposPorPeriodoItensRepetidosUmaVezESomas) {
  // Builds an item with company 1 and statement "D1" fixed. Two calls that differ in nothing but
  // the payment date therefore give the same item twice.
  auto item = [](int contrato, int tipo, const char* per, double pgto, const char* rubr) {
    staffdesk::TnItemRemuneracao i;
    i.Empresa = 1;
    i.Contrato = contrato;
    i.Tipo = tipo;
    i.PerApur = per;
    i.PerApurOriginal = per;
    i.DataPgto = pgto;
    i.CodRubr = rubr;
    i.IdeDmDev = "D1";
    return i;
  };
  // Two payments of one statement join the item twice: kept once, earliest date.
  auto g = staffdesk::AgruparItensRemuneracao({item(10, 1, "2023-01", 45000, "R1"), item(10, 1, "2023-01", 44930, "R1"),
                                               item(20, 1, "2023-01", 44930, "R1"), item(10, 8, "2023-01", 44946, "RA"),
                                               item(10, 1, "2023-02", 44930, "R1")});
  // The five items fall into three groups: January type 1, January type 8 and February type 1.
  ASSERT_EQ(g.size(), 3u);
  // The key of a group is company, calculation type and period; the contract is not part of it, so
  // both contracts share the January group.
  const auto& jan = g.at({1, 1, "2023-01"});
  ASSERT_EQ(jan.size(), 2u);
  EXPECT_EQ(jan[0].Contrato, 10);
  // The repeated item came with 45000 first and 44930 second. One copy is left and it carries the
  // smaller, earlier date, although that date came later.
  EXPECT_DOUBLE_EQ(jan[0].DataPgto, 44930);
  EXPECT_EQ(jan[1].Contrato, 20);
  // Adds up by contract and event and keeps the order in which the pairs first came. Contract 10
  // gets 100 + 50.25 = 150.25 and the references 1 + 2 = 3; the call for contract 20 in between
  // does not disturb the sum.
  staffdesk::TnSomasEventos s;
  s.Somar(10, 1, 1, 100);
  s.Somar(20, 1, 0, 7);
  s.Somar(10, 1, 2, 50.25);
  ASSERT_EQ(s.Somas().size(), 2u);
  EXPECT_EQ(s.Somas()[0].Contrato, 10);
  EXPECT_DOUBLE_EQ(s.Somas()[0].Valor, 150.25);
  EXPECT_DOUBLE_EQ(s.Somas()[0].Referencia, 3);
}

// Records the text of the dialogues shown while it is alive. The recorder is one process-wide
// slot, so two of these objects must not overlap in time.
struct RemunDialogos {
  RemunDialogos() {
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The callback holds this object's address, so the object must not be copied or moved while it
    // is registered.
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& r) { vistos.push_back(r.Texto); });
  }
  ~RemunDialogos() {
    // Taken out before the member list dies; a dialogue shown later would otherwise write into a
    // destroyed vector.
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  std::vector<std::string> vistos;
};

// Fixture of the remuneration screen. Evento, Demonstrativo and Item stage the three levels of an
// S-1200, Gravar runs the screen as the host does, and Periodos, Eventos and Grade turn the
// outcome into short texts to compare.
class RemunImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // R1 and R2 both lead to event 1, so their values meet in one calculated event. RH leads to
    // the hours event 2, RA to the salary advance, R13 to the 13th salary, and RX to no event.
    // Beto has contract 20 in category 101 and contract 21 in category 701, and the staged
    // statements are of category 101.
    for (const char* sql : {
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
             "'12345678000190')",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Beto', '987.654.321-00')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M1', 101)",
             // Beto has no eSocial registration: found by CPF and category.
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 20, 2, 1, DATE '2019-03-01', 101)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "CATEGESOCIAL) VALUES (1, 21, 2, 1, DATE '2019-03-01', 701)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (1, 'Salário', 4)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (2, 'Horas extras', 1)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (3, 'Adiantamento', 4)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (4, '13º salário', 4)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'R1', 1000, 1)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'R2', 1000, 1)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'RH', 1003, 2)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'RA', 5501, 3)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'R13', 5001, 4)",
             "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR) VALUES (1, 'RX', 1000)",
         })
      pl::ExecutarSQLDireto(sql);
    // The active company and the selected one are two variables. Both are set here, and the test
    // of the company's choice clears them again.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // With the work area on, a run also records transactions; one test below turns it off.
    pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  }
  void TearDown() override {
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    pl::SetarValorExternalVar("gCodigoEmpresa", "");
    FixtureImportacaoeSocial::TearDown();
  }

  // One staged S-1200 event with one statement of category 101.
  static void Evento(int ind, const std::string& per, const std::string& cpf, const std::string& id,
                     const std::string& recibo, const std::string& dm = "D1") {
    // The values are bound by position, in the order of the markers in the statement.
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, PERAPUR, CPFTRAB, IDEVENTO, "
                          "NRRECIBO, ESOCIALVERSAO, NRINSC) VALUES (1, :I, :P, :C, :ID, :R, 11, '12345678')",
                          pl::VarArrayOf({ind, per, cpf, id, recibo}));
    // The event's first statement. A test that needs a second one for the same event calls
    // Demonstrativo again, as the 13th-salary test does.
    Demonstrativo(ind, per, cpf, id, dm);
  }
  // Statement and items belong together by apuração, period, CPF, identifier and event, so an Item
  // must repeat the values given here.
  static void Demonstrativo(int ind, const std::string& per, const std::string& cpf, const std::string& id,
                            const std::string& dm) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLDMDEVTRAB (CODIGOEMPRESA, INDAPURACAO, PERAPUR, CPFTRAB, IDEDMDEV, "
                          "CODCATEG, IDEVENTO) VALUES (1, :I, :P, :C, :D, 101, :ID)",
                          pl::VarArrayOf({ind, per, cpf, dm, id}));
  }
  // The registration is a Variant so that a test can pass NULL and have the contract found by CPF
  // and category. FATORRUBR is not filled; tests that need a factor set it with an UPDATE
  // afterwards.
  static void Item(int ind, const std::string& per, const std::string& cpf, const std::string& id,
                   const pl::Variant& matricula, const std::string& rubr, double qtd, double valor,
                   const std::string& dm = "D1", const std::string& lotacao = "L1") {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, PERAPUR, CPFTRAB, IDEDMDEV, "
                          "TPINSC, NRINSC, CODLOTACAO, MATRICULA, CODRUBR, IDETABRUBR, QTDRUBR, VRRUBR, IDEVENTO) "
                          "VALUES (1, :I, :P, :C, :D, 1, '12345678000190', :L, :M, :R, 'T1', :Q, :V, :ID)",
                          pl::VarArrayOf({ind, per, cpf, dm, lotacao, matricula, rubr, qtd, valor, id}));
  }
  // Opens the screen, fills the panel and presses "Gravar" in one go. The defaults are four valid
  // days and clock hours, so 8.3 is 8:30. The rows are loaded anew on each call, and ticks set on
  // another instance have no effect here.
  static pl::TnResultadoExecucao Gravar(const char* integral = "20", const char* adto = "30",
                                        const char* adtoSal = "20", const char* plr = "15",
                                        const char* horaCent = "0") {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPPersistenciaRemuneracaoImpXML";
    p.Valores = {{"pDiaPagtoDecimoIntegral", integral},
                 {"pDiaPagtoDecimoAdiantamento", adto},
                 {"pDiaPagtoAdiantamentoSalario", adtoSal},
                 {"pDiaPagtoPLR", plr},
                 {"pHoraCentesimal", horaCent}};
    p.Botoes = {"Gravar"};
    return pl::ExecutarTela(p);
  }
  // "type:compet:payment date" of every period.
  static std::string Periodos() {
    // Ordered by competence and then type. Both dates are printed, which shows a payment that
    // falls in the month after its competence.
    std::string r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOTIPOCALC, COMPET, DATAPGTO FROM PERIODOCALCULO ORDER BY COMPET, "
                              "CODIGOTIPOCALC");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + pl::FormatDateTime("yyyy-mm-dd", ds->Fields(1)->AsDateTime()) + ":" +
           pl::FormatDateTime("yyyy-mm-dd", ds->Fields(2)->AsDateTime()) + " ";
    return r;
  }
  // "type/contract/event=reference|value" of every calculated event.
  static std::string Eventos() {
    // The join with the period replaces the period's code by its type, so the expected texts do
    // not depend on generated codes. Decimals come with a comma and without closing zeros: 175.5
    // is printed as "175,5".
    std::string r;
    auto ds = pl::ExecutarSQL(
        "SELECT P.CODIGOTIPOCALC, C.CODIGOFUNCCONTR, C.CODIGOEVENTO, C.REFEREVENTO, C.VALOREVENTO, C.ORIGEMDADO FROM "
        "CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
        "C.CODIGOPERCALCULO ORDER BY P.COMPET, P.CODIGOTIPOCALC, C.CODIGOFUNCCONTR, C.CODIGOEVENTO");
    for (; !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() + "=" +
           pl::FormatFloat("0.##", ds->Fields(3)->AsFloat()) + "|" + pl::FormatFloat("0.##", ds->Fields(4)->AsFloat()) +
           " ";
    return r;
  }
  // One entry for each grid row: contract, period, type, status and tick, such as
  // "10:2023-01:1:2/1 ". The walk leaves the cursor at the end.
  static std::string Grade(pl::TnDMDovodOroza& t) {
    auto& ds = *t.GetForm().Grades().front()->DataSet();
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOFUNCCONTR")->AsString() + ":" + ds.FieldByName("PERAPUR")->AsString() + ":" +
           ds.FieldByName("CODIGOTIPOCALC")->AsString() + ":" + ds.FieldByName("STATUS")->AsString() + "/" +
           ds.FieldByName("SELECIONADO")->AsString() + " ";
    return r;
  }
};

TEST_P(RemunImpXML, PeriodosMatriculasEventosSomadosETransacoes) {
  // Ana's January event holds a monthly payroll and a salary advance, and her annual event holds
  // the 13th salary. Beto's event has no registration. Together they give four grid rows.
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R2", 0, 50);    // same event as R1
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 25.5, "D1", "L2");  // another lotação
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RH", 8.3, 40);  // 8:30 hours
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RA", 0, 300);   // salary advance: type 8
  Evento(1, "2023-01", "98765432100", "E3", "1.1.C", "D3");
  Item(1, "2023-01", "98765432100", "E3", pl::Variant::Null(), "R1", 0, 200, "D3");
  Evento(2, "2023", "12345678909", "E2", "1.1.B", "D2");
  Item(2, "2023", "12345678909", "E2", std::string("M1"), "R13", 0, 1000, "D2");

  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaRemuneracaoImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  // A row stands for contract, period and type, not for an item, so Ana's four monthly items make
  // one row. The annual period "2023" appears as 2023-12 with type 21.
  EXPECT_EQ(Grade(*t), "10:2023-01:1:2/1 10:2023-01:8:2/1 10:2023-12:21:2/1 20:2023-01:1:2/1 ");
  // This instance was used just to look at the grid; the write below goes through a new one.
  pl::DestruirDMDefinitivo(c);

  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos) << r.Arvore.ParaTexto();
  // The monthly payroll is paid on the 5th without a panel day. The advance takes its 20 from the
  // third field and the 13th salary its 20 from the first.
  EXPECT_EQ(Periodos(), "1:2023-01-01:2023-01-05 8:2023-01-01:2023-01-20 21:2023-12-01:2023-12-20 ");
  // Items of one contract and event add up; the hours are held in minutes.
  const std::string eventos = "1/10/1=0|175,5 1/10/2=510|40 1/20/1=0|200 8/10/3=0|300 21/10/4=0|1000 ";
  // Event 1 of contract 10 sums R1, R2 and the second R1 of the other lotação: 100 + 50 + 25.5 =
  // 175.5. The 8.3 hours are 8:30, which is 510 minutes.
  EXPECT_EQ(Eventos(), eventos);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CALCULOEVENTO WHERE ORIGEMDADO = 3"), 5);
  // Ana in both periods of January and in the 13th-salary one; Beto once.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 10"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 20"), 1);
  // Beto's other contract has the same CPF but category 701, so it must not be picked up.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 21"), 0);
  EXPECT_EQ(Texto("SELECT IDEDMDEVMENSAL FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOFUNCCONTR = 20"), "D3");
  // All seven staged items are marked, although they became five calculated events.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE STATUSINFOPERAPUR = 4"), 7);
  // One transaction per event, its code kept in the staged event.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1200'"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS1200"), 3);
  // The join asks for the transaction's code and the receipt at once, so an event linked to
  // another event's transaction would not be counted.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLREMUNERACAO R JOIN ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = "
                    "R.CODIGOTRANSACAO AND T.RECIBO = R.NRRECIBO"),
            3);
  EXPECT_EQ(Texto("SELECT CPFFUNC FROM ESOCIALDADOSS1200 D JOIN ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = "
                  "D.CODIGOESOCIALTRANSACAO WHERE T.RECIBO = '1.1.C'"),
            "98765432100");
  EXPECT_EQ(Inteiro("SELECT INDAPURACAO FROM ESOCIALDADOSS1200 D JOIN ESOCIALTRANSACAO T ON "
                    "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE T.RECIBO = '1.1.B'"),
            2);

  // Again: every item is persisted, nothing is posted.
  r = Gravar();
  // The items now have status 4 and are not preselected, so the run finds nothing to write.
  EXPECT_NE(r.Arvore.ParaTexto().find("Nenhum registro selecionado."), std::string::npos) << r.Arvore.ParaTexto();
  // Over the same staged rows once more: the same values, never more.
  pl::ExecutarSQLDireto("UPDATE IMPXMLINFOPERAPUR SET STATUSINFOPERAPUR = 0");
  r = Gravar();
  EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos) << r.Arvore.ParaTexto();
  // Writing the same items again replaces the stored values. If they were added, event 1 would now
  // show 351.
  EXPECT_EQ(Eventos(), eventos);
  // The receipts already have their transactions, so the second write uses them again and the
  // number stays at three.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 3);
  // Three periods for contract 10 and one for contract 20, with none entered twice.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO"), 4);
}

// The company comes from the selection: without one the screen is refused
// naming it and writes nothing; the selected company, even without the
// active one, lists and writes its remunerations.
TEST_P(RemunImpXML, EmpresaDaSelecao) {
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
  pl::SetarValorExternalVar("gCodigoEmpresa", "");
  auto r = Gravar();
  // The four days passed by Gravar are valid, so the refusal comes from the missing company alone.
  EXPECT_EQ(r.Codigo, pl::csSelecao) << r.Mensagem;
  EXPECT_NE(r.Mensagem.find("CodigoEmpresa"), std::string::npos) << r.Mensagem;
  // An empty text means that no period was created before the refusal.
  EXPECT_EQ(Periodos(), "");
  // the selected company alone, without the active one
  pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << r.Arvore.ParaTexto();
  EXPECT_EQ(Eventos(), "1/10/1=0|100 ");  // type 1, contract 10, event 1
}

TEST_P(RemunImpXML, StatusDaGradeESelecao) {
  Evento(1, "2023-04", "12345678909", "E1", "1.1.A");
  Item(1, "2023-04", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  Item(1, "2023-04", "12345678909", "E1", std::string("M1"), "RX", 0, 9);  // no related event
  Evento(1, "2023-04", "98765432100", "E3", "1.1.C", "D3");
  Item(1, "2023-04", "98765432100", "E3", pl::Variant::Null(), "R1", 0, 200, "D3");
  pl::ExecutarSQLDireto("UPDATE IMPXMLINFOPERAPUR SET STATUSINFOPERAPUR = 4 WHERE CPFTRAB = '98765432100'");
  Evento(1, "2023-05", "98765432100", "E4", "1.1.D", "D4");
  Item(1, "2023-05", "98765432100", "E4", pl::Variant::Null(), "R1", 0, 300, "D4");

  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaRemuneracaoImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  // One item without an event is enough to give contract 10's whole April row status 1, although
  // R1 is related. Beto's April item was marked as stored by hand, and his May row is ready.
  EXPECT_EQ(Grade(*t), "10:2023-04:1:1/0 20:2023-04:1:4/0 20:2023-05:1:2/1 ");
  pl::TnGradeTela* g = t->GetForm().Grades().front().get();
  for (int contrato : {10, 20}) {
    // The key here is company, contract, period and type, unlike the history screens, whose key is
    // company, SEQ and contract.
    ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(contrato), pl::Variant(std::string("2023-04")),
                              pl::Variant(1)}));
    g->Editar();
    // This screen refuses the tick of a status 1 or status 4 row with an exception, where the job
    // screen simply leaves it unticked.
    EXPECT_THROW(g->DefinirTexto("SELECIONADO", "1"), pl::EnField) << contrato;
    // The refused edit is still open; it has to be dropped before the next row can be located.
    g->Cancelar();
    EXPECT_EQ(g->DataSet()->FieldByName("SELECIONADO")->AsInteger(), 0) << contrato;
  }
  // Unticked by the clerk: not posted.
  ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(20), pl::Variant(std::string("2023-05")), pl::Variant(1)}));
  g->Editar();
  g->DefinirTexto("SELECIONADO", "0");
  // The cleared tick lives in this instance's grid. It is gone when the screen is destroyed below,
  // which is why the next run selects the row again.
  g->Gravar();
  pl::DestruirDMDefinitivo(c);

  // The host's run ticks the ready rows again: 2023-05 is posted; 2023-04's
  // row stays at status 1, but its period is created for the related item.
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Periodos(), "1:2023-04-01:2023-04-05 1:2023-05-01:2023-05-05 ");
  // R1 of contract 10 is not written, although its event is known: the row stays out as a whole
  // because of RX.
  EXPECT_EQ(Eventos(), "1/20/1=0|300 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO"), 1);
  // One of the two was marked by the UPDATE above and the other is the May item. The first has no
  // transaction, hence the single one counted below.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE STATUSINFOPERAPUR = 4"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

// A day is asked for when an item of its type is staged, and the check comes before the write.
TEST_P(RemunImpXML, DiaDePagamentoVazioOuInvalidoNaoLeNada) {
  // Items of the 13th salary, the salary advance and the profit sharing
  // need their days; no item of the 13th-salary advance is staged.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, "
                        "'RP', 1300, 1)");
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RA", 0, 300);
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RP", 0, 50);
  Evento(2, "2023", "12345678909", "E2", "1.1.B", "D2");
  Item(2, "2023", "12345678909", "E2", std::string("M1"), "R13", 0, 1000, "D2");
  // The messages follow panel order: the second case stops at the salary advance and does not get
  // as far as the PLR. In the last case 40 is refused although no 13th advance is staged, so a day
  // that is filled in must be valid even when it is not needed.
  struct {
    const char *integral, *adto, *adtoSal, *plr, *mensagem;
  } casos[] = {{"", "", "", "", "Parâmetro Dia Pagto. 13º Integral requerido."},
               {"20", "30", "", "", "Parâmetro Dia Pagto. Adiantamento Salário requerido."},
               {"20", "30", "20", "", "Parâmetro Dia Pagto. PLR requerido."},
               {"20", "40", "20", "15", "Parâmetro Dia Pagto. 13º Adiantamento inválido: informe um dia de 1 a 31."}};
  for (const auto& caso : casos) {
    // A new recorder for each case, so the count of one dialogue below belongs to this run alone.
    RemunDialogos d;
    // The clerk's OK ends the run: nothing is read or written.
    auto r = Gravar(caso.integral, caso.adto, caso.adtoSal, caso.plr);
    ASSERT_EQ(r.Codigo, pl::csAbortado) << r.Mensagem;
    ASSERT_EQ(d.vistos.size(), 1u);
    EXPECT_EQ(d.vistos[0], caso.mensagem);
  }
  // The refused runs have left neither a period nor a marked item, not even for the monthly
  // payroll, which needs no day.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM PERIODOCALCULO"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE STATUSINFOPERAPUR = 4"), 0);
  // The day of the 13th-salary advance is not needed: left empty, the run
  // goes on.
  RemunDialogos d;
  auto r = Gravar("20", "", "20", "15");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(d.vistos.empty());
  // The four items are the salary, the advance, the PLR and the 13th salary.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE STATUSINFOPERAPUR = 4"), 4);
}

// A file set of monthly payrolls only asks no day at all: the 13th-salary
// day is no longer required where no 13th salary is staged.
TEST_P(RemunImpXML, SemDecimoTerceiroNaoPedeODiaDoDecimoTerceiro) {
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  RemunDialogos d;
  // The monthly payroll takes its 5th from the rules, so the panel can stay empty.
  auto r = Gravar("", "", "", "");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(d.vistos.empty());
  EXPECT_EQ(Eventos(), "1/10/1=0|100 ");
}

TEST_P(RemunImpXML, DiaAlemDoMesCaiNoUltimoDia) {
  Evento(1, "2023-02", "12345678909", "E1", "1.1.A");
  Item(1, "2023-02", "12345678909", "E1", std::string("M1"), "RA", 0, 300);
  // The third argument is the day of the salary advance. February 2023 has no 31st, so the payment
  // is set to the 28th.
  auto r = Gravar("20", "30", "31", "15");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Periodos(), "8:2023-02-01:2023-02-28 ");
  EXPECT_EQ(Eventos(), "8/10/3=0|300 ");
}

TEST_P(RemunImpXML, HorasCentesimaisEQuantidadeSimples) {
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RH", 8.5, 40);  // 8.5 hours in hundredths
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 30, 100);  // days: the quantity as it is
  // The last argument switches the hours to hundredths: 8.5 * 60 = 510. With clock hours the same
  // 8.5 would be read as 8:50, which is 530 minutes.
  auto r = Gravar("20", "30", "20", "15", "1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Event 1 has reference kind 4, so its 30 is not turned into minutes by the switch.
  EXPECT_EQ(Eventos(), "1/10/1=30|100 1/10/2=510|40 ");
}

// The same screen used as a wizard page: the caller sets the days, Show prepares the page, and the
// rows are written from that instance.
TEST_P(RemunImpXML, PaginaDoAssistenteTomaAHoraCentesimalDoSistema) {
  // Set before the page is shown, because Show takes the value over into the panel.
  pl::SetarValorExternalVar("gHoraCent", "1");
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RH", 8.5, 40);
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaRemuneracaoImpXML");
  auto* t = dynamic_cast<staffdesk::TnMoxDPPersistenciaImpXMLBase*>(c);
  ASSERT_NE(t, nullptr);
  // Just the four days are set. pHoraCentesimal is left out, so the "1" read below must come from
  // the system variable.
  for (const auto& [alias, valor] : {std::pair<const char*, const char*>{"pDiaPagtoDecimoIntegral", "20"},
                                     {"pDiaPagtoDecimoAdiantamento", "30"},
                                     {"pDiaPagtoAdiantamentoSalario", "20"},
                                     {"pDiaPagtoPLR", "15"}})
    t->SetControlValues(alias, valor);
  // Called through the wizard's interface, as a wizard would do it. Afterwards the row is loaded
  // and ready to be written.
  static_cast<pl::IWizardItem*>(t)->Show();
  EXPECT_EQ(t->Param("pHoraCentesimal"), "1");
  EXPECT_EQ(t->Linhas().RecordCount(), 1);
  t->PersistirSelecionados();
  EXPECT_NE(t->MsgTreeProprio().ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << t->MsgTreeProprio().ParaTexto();
  pl::DestruirDMDefinitivo(c);
  // TearDown of this fixture does not clear this variable, so it is cleared here or the next test
  // would start with it.
  pl::SetarValorExternalVar("gHoraCent", "");
  EXPECT_EQ(Eventos(), "1/10/2=510|40 ");
}

TEST_P(RemunImpXML, SemAreaDeTrabalhoNaoGravaTransacao) {
  // Overrides the "1" of SetUp. Values are stored and items marked as usual; what is left out is
  // the transaction and its code in the staged event.
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "0");
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Eventos(), "1/10/1=0|100 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE STATUSINFOPERAPUR = 4"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 0);
  EXPECT_TRUE(pl::ExecutarSQL("SELECT CODIGOTRANSACAO FROM IMPXMLREMUNERACAO")->Fields(0)->IsNull());
}

TEST_P(RemunImpXML, ReciboConhecidoEReciboVazio) {
  // Company 2 exists so that transaction 900 can belong to another company than the staged event.
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')");
  // A transaction of another company with the receipt, and one without receipt.
  for (const char* sql : {"INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) "
                          "VALUES (2, 900, 'S-1200', 8, '1.1.A')",
                          "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) "
                          "VALUES (1, 901, 'S-1200', 8, '')"})
    pl::ExecutarSQLDireto(sql);
  // E1 carries the receipt of transaction 900. E3 comes without a receipt, like the stored
  // transaction 901.
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  Evento(1, "2023-01", "98765432100", "E3", "", "D3");
  Item(1, "2023-01", "98765432100", "E3", pl::Variant::Null(), "R1", 0, 200, "D3");
  // Two events of one row under one new receipt: the first one's new
  // transaction serves the second.
  Evento(1, "2023-02", "12345678909", "E4", "1.1.D", "D4");
  Item(1, "2023-02", "12345678909", "E4", std::string("M1"), "R1", 0, 10, "D4");
  Evento(1, "2023-02", "12345678909", "E5", "1.1.D", "D5");
  Item(1, "2023-02", "12345678909", "E5", std::string("M1"), "R2", 0, 20, "D5");
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The receipt is looked up without regard to the company: the event of company 1 takes the
  // transaction of company 2.
  EXPECT_EQ(Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLREMUNERACAO WHERE IDEVENTO = 'E1'"), 900);
  // The empty receipt names no event: a transaction of its own.
  const int nova = Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLREMUNERACAO WHERE IDEVENTO = 'E3'");
  EXPECT_GT(nova, 0);
  EXPECT_NE(nova, 901);
  const int d = Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLREMUNERACAO WHERE IDEVENTO = 'E4'");
  EXPECT_GT(d, 0);
  EXPECT_NE(d, nova);
  EXPECT_EQ(Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLREMUNERACAO WHERE IDEVENTO = 'E5'"), d);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE RECIBO = '1.1.D'"), 1);
  // The two inserted at the start, one for E3 and one shared by E4 and E5.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 4);
  // A data row is written together with a new transaction. E1 and E5 use one that already exists
  // and add none.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS1200"), 2);
}

TEST_P(RemunImpXML, FalhaDesfazOPeriodoInteiro) {
  // Three grid rows come out of this: January type 1 and type 8 for contract 10, and 2023-13 for
  // contract 20. The first fails on its hours, the last on its month, and the advance is stored.
  Evento(1, "2023-01", "12345678909", "E1", "1.1.A");
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "R1", 0, 100);
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RH", 8.75, 40);  // 8:75 is no hour
  Item(1, "2023-01", "12345678909", "E1", std::string("M1"), "RA", 0, 300);
  Evento(1, "2023-13", "98765432100", "E3", "1.1.C", "D3");
  Item(1, "2023-13", "98765432100", "E3", pl::Variant::Null(), "R1", 0, 200, "D3");
  auto r = Gravar();
  // Failed rows do not change the result code: the run ends as concluded and the failures are told
  // in the message tree.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  // The message carries the key of the grid row and the text of the exception. With clock hours
  // 8.75 becomes "8:75", which is refused.
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados, Cód. Empresa: 1 Cód. Funcionário: 10 Período "
                        "Apuração: 2023-01 Cód. Tipo Cálculo: 1 Erro: Referência inválida: 8:75"),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados, Cód. Empresa: 1 Cód. Funcionário: 20 Período "
                        "Apuração: 2023-13 Cód. Tipo Cálculo: 1 Erro: Período de apuração inválido: 2023-13"),
            std::string::npos)
      << arvore;
  // The total counts grid rows, not items: two of three failed.
  EXPECT_NE(arvore.find("Persistência de dados concluída com falhas: 2 de 3 registro(s) não foram persistidos."), std::string::npos) << arvore;
  // The type-8 row went through; nothing of the failed rows stays but the
  // period of their competence.
  EXPECT_EQ(Periodos(), "1:2023-01-01:2023-01-05 8:2023-01-01:2023-01-20 ");
  // R1 was valid but shared its row with RH, so its value is undone as well.
  EXPECT_EQ(Eventos(), "8/10/3=0|300 ");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE STATUSINFOPERAPUR = 4"), 1);
  // The one transaction belongs to the advance. It is event E1's, although another row of the same
  // event has failed.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO"), 1);
}

// The demo's advance: its rubric has nature 1099 and its demonstrative the
// system's own ideDmDev of period 3, the July advance (type 8, paid on the
// 20th); it goes there, not to the July payroll. Another sender's
// identifier falls back on the nature; an identifier naming a period of
// another month does not count. The transaction is dated by the competence.
TEST_P(RemunImpXML, TipoDoDemonstrativoPeloPeriodoQueONomeia) {
  // The periods exist before the run: 3 is the July advance and 2 the June payroll, paid on 4
  // July. The run must find them by type and competence instead of creating new ones. Event 5 has
  // reference kind 3, a percentage, and R100 leads to the advance event 3 with the plain nature
  // 1099.
  for (const char* sql : {
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
           "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 3, 8, DATE '2025-07-01', DATE "
           "'2025-07-01', DATE '2025-07-31', DATE '2025-07-20', 1, '0')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
           "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 2, 1, DATE '2025-06-01', DATE "
           "'2025-06-01', DATE '2025-06-30', DATE '2025-07-04', 1, '0')",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (5, 'Adicional', 3)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'R100', 1099, 3)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'RF', 1000, 5)",
       })
    pl::ExecutarSQLDireto(sql);
  Evento(1, "2025-07", "12345678909", "E1", "1.1.A", "3-10");
  Item(1, "2025-07", "12345678909", "E1", std::string("M1"), "R100", 0, 400, "3-10");
  // Gravar runs with clock hours here, where 2.25 would be 2:25 or 145 minutes. The expected 135
  // shows that a statement naming one of the system's periods is read in hundredths whatever the
  // panel says.
  Item(1, "2025-07", "12345678909", "E1", std::string("M1"), "RH", 2.25, 30, "3-10");  // own file: hundredths
  Evento(1, "2025-07", "98765432100", "E3", "1.1.C", "ADT-07");
  // "ADT-07" names no period, so nature 5501 decides and gives type 8. The item ends in the same
  // period 3.
  Item(1, "2025-07", "98765432100", "E3", pl::Variant::Null(), "RA", 0, 200, "ADT-07");
  // Period 3 is July's: a June demonstrative naming it is taken as another
  // sender's, by its natures (1099, 1000: the monthly payroll, period 2).
  Evento(1, "2025-06", "12345678909", "E4", "1.1.D", "3-10");
  Item(1, "2025-06", "12345678909", "E4", std::string("M1"), "R100", 0, 1, "3-10");
  Item(1, "2025-06", "12345678909", "E4", std::string("M1"), "RF", 0, 80, "3-10");
  // Both June items get the factor, but it counts for RF alone, whose event is a percentage: its
  // reference becomes 40. R100's event has kind 4 and keeps its quantity of 0.
  pl::ExecutarSQLDireto("UPDATE IMPXMLINFOPERAPUR SET FATORRUBR = 40 WHERE IDEVENTO = 'E4'");

  // The advance is the one staged type that needs a day from the panel, so the other three can
  // stay empty.
  auto r = Gravar("", "", "20", "");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << r.Arvore.ParaTexto();
  // The stored payment dates are kept: the June payroll stays at 4 July and is not moved to the
  // 5th of June that the rules would give.
  EXPECT_EQ(Periodos(), "1:2025-06-01:2025-07-04 8:2025-07-01:2025-07-20 ");
  // The advance with its hours (2.25 h = 135 minutes) in period 3, the
  // other sender's advance there too; the rate of event 5 from fatorRubr.
  EXPECT_EQ(Eventos(), "1/10/3=0|1 1/10/5=40|80 8/10/2=135|30 8/10/3=0|400 8/20/3=0|200 ");
  // Two events of contract 10 and one of contract 20, in the period that was there before.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 3"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2"), 2);
  // E1 and E3 share the date of July and E4 has that of June, so the three transactions show two
  // different dates.
  auto d = pl::ExecutarSQL("SELECT DISTINCT DATA FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1200' ORDER BY DATA");
  ASSERT_FALSE(d->Eof());
  // DateOf drops the time of day, which the distinct values may still carry.
  EXPECT_EQ(pl::DateOf(d->Fields(0)->AsDateTime()), pl::EncodeDate(2025, 6, 1));
  d->Next();
  ASSERT_FALSE(d->Eof());
  EXPECT_EQ(pl::DateOf(d->Fields(0)->AsDateTime()), pl::EncodeDate(2025, 7, 1));
  d->Next();
  EXPECT_TRUE(d->Eof());
}

// The annual S-1200 of the system's own file holds both instalments of the
// 13th salary: each demonstrative goes back to the instalment its ideDmDev
// names, each item stays an item (the two FGTS rates are not summed) and
// the twelfths come back as the reference.
TEST_P(RemunImpXML, DecimoTerceiroEmDuasParcelas) {
  // Period 6 is the first instalment in November and period 7 the second in December. Event 6 is a
  // percentage, so its reference comes from the factor, while event 4 keeps the quantity.
  for (const char* sql : {
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
           "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 6, 20, DATE '2025-11-01', DATE "
           "'2025-11-01', DATE '2025-11-30', DATE '2025-11-28', 1, '0')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
           "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 7, 21, DATE '2025-12-01', DATE "
           "'2025-12-01', DATE '2025-12-31', DATE '2025-12-19', 1, '0')",
           "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (6, 'FGTS 13º', 3)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'RAD', 5504, 4)",
           "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, NATRUBR, CODIGOEVENTO) VALUES (1, 'RFG', 9908, 6)",
       })
    pl::ExecutarSQLDireto(sql);
  Evento(2, "2025", "12345678909", "E1", "1.1.A", "6-10");
  // The same event gets a second statement. The first names period 6 and this one period 7.
  Demonstrativo(2, "2025", "12345678909", "E1", "7-10");
  Item(2, "2025", "12345678909", "E1", std::string("M1"), "RAD", 12, 1950, "6-10");
  Item(2, "2025", "12345678909", "E1", std::string("M1"), "RFG", 0, 156, "6-10");
  Item(2, "2025", "12345678909", "E1", std::string("M1"), "R13", 12, 3900, "7-10");
  Item(2, "2025", "12345678909", "E1", std::string("M1"), "RFG", 0, 156, "7-10");
  // Both RFG items receive the factor 8, which appears as their reference.
  pl::ExecutarSQLDireto("UPDATE IMPXMLINFOPERAPUR SET FATORRUBR = 8 WHERE CODRUBR = 'RFG'");
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << r.Arvore.ParaTexto();
  // The panel days are 20 and 30, but both periods were already stored and keep their payment
  // dates of 28 November and 19 December.
  EXPECT_EQ(Periodos(), "20:2025-11-01:2025-11-28 21:2025-12-01:2025-12-19 ");
  // The 156 appears once in each instalment. Had both statements gone to type 21, there would be a
  // single 312 with a reference of 16.
  EXPECT_EQ(Eventos(), "20/10/4=12|1950 20/10/6=8|156 21/10/4=12|3900 21/10/6=8|156 ");
  // Contract 10 is entered once in each of the two periods.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO IN (6, 7)"), 2);
}

// Applies to the TEST_P cases of the fixture. The rule tests at the top are plain TESTs, need no
// database and run once.
INSTANTIATE_TEST_SUITE_P(Firebird, RemunImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RemunImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace

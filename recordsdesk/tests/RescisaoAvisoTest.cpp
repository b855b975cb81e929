// The notice-period rules and the termination field expressions on both
// databases: the union notice tables, the years of service, the split of
// the notice with the agreement's halving, the notice days of the form, the
// cause flags by contract age and the computed values (worked days of the
// last month, stability, FGTS, homologation, dates).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/brand/SaldoFGTS.h"
#include "platform/core/ExternalVars.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "recordsdesk/termination/nMoxRegrasRescisao.h"
#include "recordsdesk/termination/nMoxRescisaoFieldExpressions.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"
#include "wagebase/shared-rules/RegrasRescisao.h"
#include "wagecore/services/termination/DadosRescisao.h"

namespace {

using pl::TListaParametros;
using recordsdesk::TnAvisoPrevio;
using recordsdesk::TnDadosAviso;
using recordsdesk::TnInicioContagem;
using recordsdesk::TPegarDiasAvisoPrevio;

// One row of an expression test: the registered name to call, its arguments as text in positional
// order, and the expected result as text. Conferir walks the rows, R calls the expression by name
// and teste::Descrever turns the answer into "type:value". The type is therefore part of each
// check: "int:0", "texto:" and "vazio" are three different answers, and a change from one to
// another fails the row.
struct CasoRescisao {
  const char* nome;
  TListaParametros args;
  const char* esperado;
};

// Gives each TEST_P an opened test database of the kind named by the parameter and a set of static
// helpers that insert the few rows a rule reads. The helpers take no connection, so SetUp has to
// open the database before any of them runs. The rules are then called directly or through their
// expression names.
class RescisaoAvisoBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp, so Abrir is not called on a null pointer, and gtest leaves
    // out the test body.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // External variables outlive a test, and one test here sets gPgtoDemMens to change how days
    // are counted. Clearing them before and after keeps that setting out of the next test's
    // results.
    pl::LimparExternalVars();
  }
  void TearDown() override {
    pl::LimparExternalVars();
    pl::FecharConexao();
  }
  // Runs the text as it stands, without parameters. The helpers build it by joining strings, so
  // the arguments must be literals written in the tests, with quotes and date format already right
  // for SQL.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Inserts a contract of company 1, using the contract number as the person's number too. The
  // category matters to some rules: 721 is used for the director test and 111 for the intermittent
  // worker, while 101 is the default.
  static void Contrato(int contrato, const char* admissao, int categoria = 101) {
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM,"
        " CATEGESOCIAL) VALUES (1, " + std::to_string(contrato) + ", " + std::to_string(contrato) + ", 1, DATE '" +
        admissao + "', " + std::to_string(categoria) + ")");
  }
  // A cause with its flags given as "COLUMN='value'" pairs.
  static void Causa(int causa, const std::string& colunas = "", const std::string& valores = "") {
    // Columns and values come as two parallel lists, appended after the two fixed columns. Each
    // list must start with a comma and keep the same order, and the values carry their own quotes,
    // as in ", AVISOPREVINDEN2, AVISOPREVREAV2" with ", '1', '0'". Columns left out are not
    // mentioned in the INSERT.
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA" + colunas + ") VALUES (" + std::to_string(causa) +
        ", 'Causa'" + valores + ")");
  }
  // Inserts the union itself and the contract's membership from the given date, so a test calls it
  // once per union code.
  static void Sindicato(int sind, int empresa, int contrato, const char* desde) {
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (" + std::to_string(sind) + ", 'Sind')");
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (" +
        std::to_string(empresa) + ", " + std::to_string(contrato) + ", DATE '" + desde + "', " +
        std::to_string(sind) + ")");
  }
  // One step of a union's notice table: from this many years of service, this many days. Type 1
  // rows are read for indemnified notice and type 2 rows for regained notice; code 9999 is the
  // general table used for unions without rows of their own.
  static void Aviso(int sind, int seq, int tipo, int anos, int dias) {
    Sql("INSERT INTO SINDAVISO (CODIGOSIND, SEQ, TIPOAVISO, ANOSTRAB, DIAS) VALUES (" + std::to_string(sind) + ", " +
        std::to_string(seq) + ", " + std::to_string(tipo) + ", " + std::to_string(anos) + ", " +
        std::to_string(dias) + ")");
  }
  // Calls through the same name lookup as the registered expressions, so a wrong binding of a name
  // shows up as well as a wrong result.
  static std::string R(const char* nome, const TListaParametros& args) {
    return teste::Descrever(pl::FieldExpressionFunctions().Call(nome, args));
  }
  // Uses EXPECT, so one bad row does not hide the ones after it. Every failure is reported at this
  // same place, which is why the name and arguments are printed; the brackets keep empty arguments
  // visible, as in PEGARSALARIOFINAL[1][3][].
  static void Conferir(const std::vector<CasoRescisao>& casos) {
    for (const CasoRescisao& c : casos) {
      std::string args;
      for (const auto& a : c.args) args += "[" + a + "]";
      EXPECT_EQ(R(c.nome, c.args), c.esperado) << c.nome << args;
    }
  }
  // Takes the data by value, so a test can keep changing one field of the same record between
  // calls. The two flags say whether the indemnified or the regained kind applies.
  static int Dias(TnDadosAviso d, bool inden, bool reav) { return TPegarDiasAvisoPrevio(d, inden, reav).Calcular(); }

  // Null when the test was skipped. It is destroyed with the fixture, after TearDown has closed
  // the connection.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Walks the three sources of notice days in their order of precedence: the union's own table, the
// general table, and the formula of 30 days plus 3 per year. Union 10 has steps at 0, 5 and 10
// years, union 11 a single step at 3 years, and union 12 no rows.
TEST_P(RescisaoAvisoBanco, UnionTableGeneralTableAndFormula) {
  Aviso(10, 1, 1, 0, 30);
  Aviso(10, 2, 1, 5, 45);
  Aviso(10, 3, 1, 10, 60);
  Aviso(11, 1, 1, 3, 50);
  Aviso(9999, 1, 2, 0, 90);  // regained rows of the general table are never read
  recordsdesk::TnControleAvisoPrevio c;
  // The highest step not above the years of service wins: 7 years reaches the step of 5 but not
  // that of 10, hence 45.
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(10, 7), 45);
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(10, 10), 60);
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(10, 12), 60);
  // One year is below union 11's first step of 3. The formula would give 33 here, so the plain 30
  // shows it was not used.
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(11, 1), 30);  // union rows exist: neither table nor formula
  // Union 12 has no rows and the general table has no type 1 row yet, so the formula decides: 30 +
  // 3 x 4 = 42.
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(12, 4), 42);
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(12, 0), 30);
  // The general table does hold a type 2 row of 90 days for 0 years; the result of 42 shows that
  // regained notice goes to the formula instead.
  EXPECT_EQ(c.PegarDiasAvisoPrevioReavido(12, 4), 42);
  EXPECT_EQ(c.PegarDiasAvisoPrevioReavido(10, 7), 51);  // no regained rows of the union: formula
  // Added this late on purpose of order: with a general type 1 row present, union 12 no longer
  // reaches the formula and goes from 42 to 50. Union 10 keeps its own 45.
  Aviso(9999, 2, 1, 0, 50);
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(12, 4), 50);
  EXPECT_EQ(c.PegarDiasAvisoPrevioIndenizado(10, 7), 45);
}

// Contract 2 checks how days become years, and which inputs override the computed notice. Contract
// 6 checks the second count, in which the notice itself lengthens the service. The same record is
// reused from step to step, so the order of the assignments matters.
TEST_P(RescisaoAvisoBanco, YearsOfServiceWaiverTypedDaysAndAgreementRecount) {
  Contrato(2, "2024-04-01");
  TnDadosAviso d;
  d.CodigoEmpresa = 1;
  d.CodigoFuncContr = 2;
  d.AvisoPrevio = TnAvisoPrevio::Indenizado;
  d.DataResc = pl::EncodeDate(2025, 4, 1);
  // Only the notice date moves in these three cases while the termination date stays, so the
  // notice date is what ends the service. The limits fit whole years of 365.25 days: 365 / 365.25
  // is below 1, 730 / 365.25 is below 2, and 731 / 365.25 is just above 2.
  d.DataAvPrevio = pl::EncodeDate(2025, 4, 1);  // 365 days: 0 years
  EXPECT_EQ(Dias(d, true, false), 30);
  d.DataAvPrevio = pl::EncodeDate(2026, 4, 1);  // 730 days: 1 year
  EXPECT_EQ(Dias(d, true, false), 33);
  d.DataAvPrevio = pl::EncodeDate(2026, 4, 2);  // 731 days: 2 years
  EXPECT_EQ(Dias(d, true, false), 36);
  // Neither kind applies: the typed days.
  d.DiasAvisoTrab = 5;
  // The three typed values differ so that their sum, 5 + 6 + 7 = 18, cannot be mistaken for one of
  // them or for a computed notice.
  d.DiasAvInden = 6;
  d.DiasAvReav = 7;
  EXPECT_EQ(Dias(d, false, false), 18);
  // A worked notice the employer waives has no days.
  d.AvisoPrevio = TnAvisoPrevio::Trabalhado;
  // The waiver wins even though the indemnified flag is passed as true: the answer is 0 and not
  // the 36 days of two years.
  d.DispensaAvPrevio = 1;
  EXPECT_EQ(Dias(d, true, false), 0);
  d.DispensaAvPrevio = 0;
  // With the waiver off, a worked notice is computed from the service again, 30 + 3 x 2 = 36. Both
  // flags are false here, as in the case that gave 18, so the notice kind alone keeps the typed
  // days out.
  EXPECT_EQ(Dias(d, false, false), 36);

  // 2 years 360 days of service and 36 days of notice counted as service:
  // recounted as 3 years.
  Contrato(6, "2020-01-01");
  // The agreement is looked up by union, so the contract needs this membership for the flag
  // inserted next to reach it.
  Sindicato(20, 1, 6, "2020-01-01");
  Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, CONTTEMPAVISPREVNOAVISPREV) VALUES "
      "(20, DATE '2000-01-01', DATE '2000-01-01', 1)");
  TnDadosAviso a;
  a.CodigoEmpresa = 1;
  a.CodigoFuncContr = 6;
  a.AvisoPrevio = TnAvisoPrevio::Indenizado;
  a.InicioContagem = TnInicioContagem::DiaSeguinte;
  a.DataAvPrevio = pl::EncodeDate(2022, 12, 26);  // 1090 days after the admission
  a.DataResc = a.DataAvPrevio;
  // 1090 days make 2 whole years and 36 days of notice. Adding them gives 1126 days, past the
  // 1095.75 of three years, so the notice becomes 30 + 3 x 3 = 39.
  EXPECT_EQ(Dias(a, true, false), 39);
  EXPECT_TRUE(recordsdesk::ContaTempoAvisoNaConvencao(20, a.DataResc));
  // The agreement takes effect on 01/01/2000; on the day before there is none in force, and the
  // answer is false.
  EXPECT_FALSE(recordsdesk::ContaTempoAvisoNaConvencao(20, pl::EncodeDate(1999, 12, 31)));
  // Switching off this one flag brings the result back to 36, which ties the second count to the
  // agreement and not to the dates.
  Sql("UPDATE SINDCONVENCAO SET CONTTEMPAVISPREVNOAVISPREV = 0 WHERE CODIGOSIND = 20");
  EXPECT_EQ(Dias(a, true, false), 36);
}

// company, contract, waived, cause, new job, worked, indemnified, regained,
// type, counting start, kind, termination date, notice date, SEFIP code.
TListaParametros Split(const char* causa, const char* tipoAviso, const char* sefip, const char* tipoResc = "0") {
  // Arguments are positional, so their order must stay that of the list above. Contract 7 and both
  // dates, 5 January 2024 written day first, are fixed: a test using this must create contract 7,
  // and with admission on 01/01/2023 the 369 days give one year, or 33 days.
  return {"1", "7", "0", causa, "0", "0", "0", "0", tipoResc, "1", tipoAviso, "05/01/2024", "05/01/2024", sefip};
}

// Checks that each of the three day fields is filled only for its own notice kind and cause flag,
// and that the halving depends on the SEFIP code passed in. The enabling tests of the same fields
// are checked on the same causes.
TEST_P(RescisaoAvisoBanco, SplitHalvedByTheAgreementAndRegainedDays) {
  Contrato(7, "2023-01-01");  // one year of service on 05/01/2024: 33 days
  Sindicato(30, 1, 7, "2023-01-01");
  Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, RESCISAOACORDO) VALUES "
      "(30, DATE '2020-01-01', DATE '2020-01-01', 1)");
  // Cause 5 allows indemnified notice and cause 6 regained notice, not both, so an expression
  // reading the wrong flag fails. The columns ending in 2 are those for contracts of one year or
  // more, which contract 7 is.
  Causa(5, ", AVISOPREVINDEN2, AVISOPREVREAV2", ", '1', '0'");
  Causa(6, ", AVISOPREVINDEN2, AVISOPREVREAV2, CODIGOMOTIVODESLIG", ", '0', '1', '07'");
  // Half of 33 is 16.5, and the two kinds round it in opposite ways: 17 days indemnified, 16 days
  // regained. Codes R1 and SJ leave the 33 whole, and so does a worked notice even with I5. A
  // field that does not apply answers empty text, not zero.
  Conferir({
      {"FAVPEGARVALORDIASAVINDEN", Split("5", "2", "I5"), "texto:17"},
      {"FAVPEGARVALORDIASAVINDEN", Split("5", "2", "R1"), "texto:33"},
      {"FAVPEGARVALORDIASAVREAV", Split("5", "2", "I5"), "texto:"},
      {"FAVPEGARVALORDIASAVISOTRAB", Split("5", "2", "I5"), "texto:"},
      {"FAVPEGARVALORDIASAVREAV", Split("6", "2", "I5"), "texto:16"},
      {"FAVPEGARVALORDIASAVREAV", Split("6", "2", "SJ"), "texto:33"},
      {"FAVPEGARVALORDIASAVINDEN", Split("6", "2", "I5"), "texto:"},
      {"FAVPEGARVALORDIASAVISOTRAB", Split("5", "1", "I5"), "texto:33"},
      // Other termination types and absence have no notice days.
      {"FAVPEGARVALORDIASAVREAV", Split("6", "2", "I5", "5"), "texto:"},
      {"FAVPEGARVALORDIASAVINDEN", Split("5", "3", "I5"), "texto:"},
      {"HABILITADIASAVINDEN", {"1", "7", "5", "05/01/2024", "0", "0", "2"}, "bool:true"},
      {"HABILITADIASAVINDEN", {"1", "7", "5", "05/01/2024", "0", "0", "1"}, "bool:false"},
      {"HABILITADIASAVINDEN", {"1", "7", "5", "05/01/2024", "1", "0", "2"}, "bool:false"},  // waived, not SJ2/JC2
      {"HABILITADIASAVINDEN", {"1", "7", "5", "", "0", "0", "2"}, "bool:false"},
      {"HABILITADIASAVREAV", {"1", "7", "6", "05/01/2024", "0", "0", "4"}, "bool:true"},
      {"HABILITADIASAVREAV", {"1", "7", "5", "05/01/2024", "0", "0", "2"}, "bool:false"},
      {"HABILITADIASAVREAV", {"1", "7", "0", "05/01/2024", "0", "0", "2"}, "bool:true"},  // no cause
      {"HABILITADIASAVREAV", {"1", "7", "6"}, "bool:false"},
  });
}

// The ministry's text codes of the causes decide the 30-day rule and the
// waiver and new-job tests.
TEST_P(RescisaoAvisoBanco, HomologNetCauseCodesDecideTheRules) {
  // No union is linked to this contract, so no agreement or union table takes part and the 33 days
  // come from the formula.
  Contrato(7, "2023-01-01");  // one year of service on 05/01/2024: 33 days
  // Both notice flags are on for every cause here. A different answer between two causes then
  // comes from the text code, or from the cause number, and not from a flag.
  const char* const flags = ", CAUSAAFASTHOMOLOGNET, AVISOPREVINDEN2, AVISOPREVREAV2";
  Causa(20, flags, ", 'SJ1', '1', '1'");  // resignation
  Causa(21, flags, ", 'SJ2', '1', '1'");  // dismissal without cause
  Causa(22, flags, ", 'JC2', '1', '1'");  // dismissal for cause
  Causa(23, flags, ", 'I5', '1', '1'");
  // Same code and flags as cause 20, but a different result below: the exception to the 30-day
  // limit goes by the number 40 itself.
  Causa(40, flags, ", 'SJ1', '1', '1'");
  TnDadosAviso d;
  d.CodigoEmpresa = 1;
  d.CodigoFuncContr = 7;
  d.AvisoPrevio = TnAvisoPrevio::Indenizado;
  // Termination and notice fall on the same day, 369 days after admission, so one year counts
  // whichever date is used.
  d.DataResc = d.DataAvPrevio = pl::EncodeDate(2024, 1, 5);
  struct Caso {
    int causa;
    bool reavido;
    int dias;
  };
  // SJ1 and I5 cap the notice at 30 days, unless regained or of cause 40.
  for (const Caso& c : {Caso{20, false, 30}, Caso{23, false, 30}, Caso{21, false, 33}, Caso{22, false, 33},
                        Caso{20, true, 33}, Caso{40, false, 33}}) {
    d.CodigoCausa = c.causa;
    // The two flags are passed as opposites so that exactly one kind applies. For cause 20 this
    // alone moves the result: 30 days when indemnified, the full 33 when regained.
    EXPECT_EQ(Dias(d, !c.reavido, c.reavido), c.dias) << c.causa;
  }
  // The typed indemnified days are 10, a value that no row expects, so an expression echoing the
  // form instead of computing would be noticed. The kind is fixed at "1", worked notice.
  auto form = [](const char* causa) {
    return TListaParametros{"'DiasAviso'", "1", "7", causa, "05/01/2024", "0", "0", "1", "0", "0", "10",
                            "05/01/2024", "1", "0"};
  };
  // company, contract, cause, termination date, waived, new job, kind.
  auto hab = [](const char* causa, const char* dispensa, const char* novo) {
    // The kind is fixed at "2", indemnified, and the notice flags are on, which leaves the waiver
    // and the new job as the inputs under test.
    return TListaParametros{"1", "7", causa, "05/01/2024", dispensa, novo, "2"};
  };
  Conferir({
      {"PEGARDIASAVISOTRAB", form("20"), "int:30"},
      {"PEGARDIASAVISOTRAB", form("21"), "int:33"},
      // the employer's waiver counts only for SJ2 and JC2
      {"HABILITADIASAVINDEN", hab("21", "1", "0"), "bool:true"},
      {"HABILITADIASAVINDEN", hab("22", "1", "0"), "bool:true"},
      {"HABILITADIASAVINDEN", hab("20", "1", "0"), "bool:false"},
      // a new job counts only for SJ1 and I5
      {"HABILITADIASAVINDEN", hab("20", "0", "1"), "bool:true"},
      {"HABILITADIASAVINDEN", hab("23", "0", "1"), "bool:true"},
      {"HABILITADIASAVINDEN", hab("21", "0", "1"), "bool:false"},
      // no regained notice for SJ2 and JC2
      {"HABILITADIASAVREAV", hab("21", "0", "0"), "bool:false"},
      {"HABILITADIASAVREAV", hab("22", "0", "0"), "bool:false"},
      {"HABILITADIASAVREAV", hab("20", "0", "0"), "bool:true"},
  });
}

// field, company, contract, cause, termination date, waived, new job, kind,
// worked, regained, indemnified, notice date, counting start, type.
TListaParametros Form(const char* campo, const char* tipoAviso, const char* tipoResc = "0") {
  // The order differs from Split: the termination date comes before the waiver, and the kind in
  // the middle. Contract 7 and cause 5 are fixed and must be inserted by the test; the typed 10
  // indemnified days are not expected back in any row.
  return {campo, "1", "7", "5", "05/01/2024", "0", "0", tipoAviso, "0", "0", "10", "05/01/2024", "1", tipoResc};
}

// One expression serves several form fields and learns from its first argument which one is being
// filled. The same 33 days must land in the field of the notice kind, and the other fields must
// get 0.
TEST_P(RescisaoAvisoBanco, FormNoticeDaysByFieldNameAndKind) {
  Contrato(7, "2023-01-01");
  Causa(5, ", AVISOPREVINDEN2, AVISOPREVREAV2", ", '1', '0'");
  // With kind 1 the general and the worked fields get the 33 days; with kind 2 the indemnified one
  // does, also when its name is in capitals. Kind 3, termination type 5, an empty field name and a
  // list that is too short each answer the integer 0, not an error or empty text.
  Conferir({
      {"PEGARDIASAVISOTRAB", Form("'DiasAviso'", "1"), "int:33"},
      {"PEGARDIASAVISOTRAB", Form("'DiasAvisoTrab'", "1"), "int:33"},
      {"PEGARDIASAVISOTRAB", Form("'DiasAvisoInden'", "1"), "int:0"},
      {"PEGARDIASAVISOTRAB", Form("'DiasAviso'", "2"), "int:0"},
      {"PEGARDIASAVISOTRAB", Form("diasavisotrab", "2"), "int:0"},
      {"PEGARDIASAVISOTRAB", Form("'DIASAVISOINDEN'", "2"), "int:33"},
      {"PEGARDIASAVISOTRAB", Form("'DiasAvisoTrab'", "3"), "int:0"},
      {"PEGARDIASAVISOTRAB", Form("'DiasAvisoInden'", "3"), "int:0"},
      {"PEGARDIASAVISOTRAB", Form("'DiasAvisoTrab'", "1", "5"), "int:0"},
      {"PEGARDIASAVISOTRAB", Form("", "1"), "int:0"},
      {"PEGARDIASAVISOTRAB", {"DiasAvisoTrab", "1", "7"}, "int:0"},
  });
}

// Covers the expressions that enable form fields from the cause's flags, and the look-ups that
// return a column of the cause or the contract. One contract and three causes serve all the rows.
TEST_P(RescisaoAvisoBanco, CauseFlagsByContractAgeAndLookUps) {
  // Admission on 10/03/2023 puts the first full year at 10/03/2024. The rows use that day and the
  // day before, since the cause has one flag column for under a year, ending in 1, and another
  // from one year on, ending in 2.
  Contrato(1, "2023-03-10", 721);
  // The two balance flags are set to opposite values, so reading the wrong column turns the answer
  // round.
  Causa(7, ", SALDOSALARIO1, SALDOSALARIO2, CODIGOMOTIVODESLIG, TIPOAFASTSEFIP", ", '1', '0', '17', 'J'");
  // Causes 8 and 9 share their notice flags and differ in the reason code: 02 counts as dismissal
  // by the employer and 07 as leaving by the employee. That is why regained notice is refused for
  // 8 and allowed for 9. The proportional flag is set on 8 alone.
  Causa(8, ", AVISOPREVINDEN1, AVISOPREVREAV1, CODIGOMOTIVODESLIG, AVISOPREVIOPROP", ", '1', '1', '02', '1'");
  Causa(9, ", AVISOPREVINDEN1, AVISOPREVREAV1, CODIGOMOTIVODESLIG", ", '1', '1', '07'");
  // The expression looks for the sequence after the one it is given: 0 finds this row, while 1
  // looks for a sequence 2 that does not exist.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (1, 1, 1, "
      "DATE '2024-03-09')");
  Sql("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF) VALUES (1, 1, 1, 'Filho')");
  // The answer to unusable input differs by expression and is part of the contract with the forms:
  // company 0 gives "vazio" in one, the integer 1 in another and empty text in a third. Column
  // look-ups drop an FLD_ prefix and take a code with blanks around it, as in " 7 ". A name that
  // is not a column, including one carrying further SQL, answers empty text.
  Conferir({
      {"HABILITADIASTRAB", {"1", "1", "7", "09/03/2024"}, "bool:true"},   // under one year: SALDOSALARIO1
      {"HABILITADIASTRAB", {"1", "1", "7", "10/03/2024"}, "bool:false"},  // one year: SALDOSALARIO2
      {"HABILITADIASTRAB", {"1", "1", "7", ""}, "bool:false"},
      {"HABILITADIASTRAB", {"0", "1", "7", "09/03/2024"}, "vazio"},
      {"HABILITACAMPOSAVISOPREVIO", {"0", "1", "09/03/2024", "8", "0", "1"}, "int:1"},
      {"HABILITACAMPOSAVISOPREVIO", {"1", "1", "09/03/2024", "8", "0", "1"}, "bool:true"},
      {"HABILITACAMPOSAVISOPREVIO", {"1", "1", "10/03/2024", "8", "0", "1"}, "bool:false"},
      {"HABILITACAMPOSAVISOPREVIO", {"1", "1", "09/03/2024", "99", "0", "1"}, "int:1"},
      {"HABILITADIASAVISOINDENIZADO", {"1", "1", "09/03/2024", "8", "", "", "1", "0", "0"}, "bool:false"},
      {"HABILITADIASAVISOINDENIZADO", {"1", "1", "09/03/2024", "8", "", "", "2", "0", "0"}, "bool:true"},
      {"HABILITADIASAVISOINDENIZADO", {"1", "1", "09/03/2024", "8", "", "", "2", "1", "0"}, "bool:true"},
      {"HABILITADIASAVISOINDENIZADO", {"1", "1", "09/03/2024", "8", "", "", "2", "0", "1"}, "bool:false"},
      {"HABILITADIASAVISOINDENIZADO", {"1", "1", "09/03/2024", "0", "", "", "2", "0", "0"}, "vazio"},
      {"HABILITADIASAVISOREAVIDO", {"1", "1", "09/03/2024", "8", "", "", "2"}, "bool:false"},  // employer dismisses
      {"HABILITADIASAVISOREAVIDO", {"1", "1", "09/03/2024", "9", "", "", "2"}, "bool:true"},
      {"HABILITADIASAVISOPREVIOPROPORCIONAL", {"8"}, "bool:true"},
      {"HABILITADIASAVISOPREVIOPROPORCIONAL", {"9"}, "bool:false"},
      {"TEMRESCISAOSUPERIOR", {"1", "1", "0"}, "bool:true"},  // looks for sequence 1
      {"TEMRESCISAOSUPERIOR", {"1", "1", "1"}, "bool:false"},
      {"TEMRESCISAOSUPERIOR", {"1", "1", ""}, "texto:"},
      {"MOTIVODESLIG", {"7"}, "int:17"},
      {"MOTIVODESLIG", {"70"}, "int:0"},
      {"HABILITAPROCESSOTRABALHISTA", {"7"}, "bool:true"},
      {"HABILITAPENSAOALIMENTICIA", {"1", "1"}, "bool:true"},
      {"HABILITAPENSAOALIMENTICIA", {"1", "2"}, "bool:false"},
      {"HABILITAMOTIVODESLIGAMENTODIRETOR", {"1", "1"}, "bool:true"},
      {"TIPODEMISSAOEHEMPREGADO", {"9"}, "bool:true"},
      {"TIPODEMISSAOEHEMPREGADOR", {"8"}, "bool:true"},
      {"VERIFICATIPODEMISSAO", {"8", "1"}, "bool:true"},
      {"PEGARAFASTAMENTOCAUSA", {"7", "CODIGOMOTIVODESLIG"}, "int:17"},
      {"PEGARAFASTAMENTOCAUSA", {"7", "NAOEXISTE"}, "texto:"},
      {"FAVPEGARVALORTIPOAFASTSEFIP", {"7", "11", "4"}, "texto:V3"},
      {"FAVPEGARVALORTIPOAFASTSEFIP", {"7", "11", "1"}, "texto:J"},
      {"FAVPEGARVALORTIPOAFASTSEFIP", {"70", "11", "4"}, "int:1"},
      {"FAVPEGARVALORCAUSADEMISSAO", {"7", "6"}, "texto:1"},
      {"FAVPEGARVALORCAUSADEMISSAO", {"x", "6"}, "int:1"},
      {"PEGARVALORCAUSADEMISSAO", {" 7 ", "FLD_TIPOAFASTSEFIP"}, "texto:J"},
      {"PEGARVALORCAUSADEMISSAO", {"0", "TIPOAFASTSEFIP"}, "texto:"},
      {"PEGARVALORFUNCCONTRATO", {"1", "1", "FLD_CATEGESOCIAL"}, "texto:721"},
      {"PEGARVALORFUNCCONTRATO", {"1", "1", "CODIGOTIPOCONTR"}, "texto:1"},
      {"PEGARVALORFUNCCONTRATO", {"1", "1", "NAOEXISTE"}, "texto:"},
      {"PEGARVALORFUNCCONTRATO", {"1", "1", "1 FROM RDB$DATABASE --"}, "texto:"},
      {"PEGARVALORFUNCCONTRATO", {"1", "1", "DATAADM) OR (1=1"}, "texto:"},
      {"PEGARVALORFUNCCONTRATO", {"0", "1", "DATAADM"}, "texto:"},
  });
}

// company, contract, third text (the enabling test's cause), type, cause,
// termination date, full journey, Saturday compensated.
TListaParametros DiasTrab(int contrato, const char* data, const char* f1 = "0", const char* f2 = "0",
                         const char* tipo = "0") {
  // Cause 9 goes in twice, once for the enabling test and once as the cause itself. A test using
  // this must insert cause 9 with both salary balance flags on, or the days are not computed from
  // the dates.
  return {"1", std::to_string(contrato), "9", tipo, "9", data, f1, f2};
}

// Compares the two ways of counting the last month: by a month of 30 days first, then by the
// calendar once the external variable is set. The second block relies on the contracts and causes
// inserted for the first.
TEST_P(RescisaoAvisoBanco, WorkedDaysOfTheLastMonth) {
  // Contract 8 began years earlier, so its count starts on the 1st. Contract 4 was admitted on
  // 10/02/2025 and counts from that day inclusive: 28 - 10 + 1 = 19.
  Contrato(8, "2020-01-01");
  Contrato(4, "2025-02-10");
  Causa(9, ", SALDOSALARIO1, SALDOSALARIO2", ", '1', '1'");
  Causa(10, ", SALDOSALARIO1, SALDOSALARIO2", ", '1', '0'");
  // Full journey and compensated Saturday add one day when both are set, 15 to 16; one alone adds
  // nothing. March 31 stops at 30 even with the extra day, and the last day of February counts as
  // a full 30 for someone there all month.
  Conferir({
      {"PEGARDIASTRAB", DiasTrab(8, "15/04/2025"), "int:15"},
      {"PEGARDIASTRAB", DiasTrab(8, "15/04/2025", "1", "1"), "int:16"},
      {"PEGARDIASTRAB", DiasTrab(8, "15/04/2025", "1", "0"), "int:15"},
      {"PEGARDIASTRAB", DiasTrab(8, "31/03/2025"), "int:30"},
      {"PEGARDIASTRAB", DiasTrab(8, "31/03/2025", "1", "1"), "int:30"},
      {"PEGARDIASTRAB", DiasTrab(8, "28/02/2025"), "int:30"},
      {"PEGARDIASTRAB", DiasTrab(4, "28/02/2025"), "int:19"},
      {"PEGARDIASTRAB", DiasTrab(4, "20/02/2025"), "int:11"},
      {"PEGARDIASTRAB", DiasTrab(8, "15/04/2025", "0", "0", "2"), "texto:"},
      {"PEGARDIASTRAB", {"1", "8", "9", "0", "9", "", "0", "0"}, "texto:"},
      {"PEGARDIASTRAB", {"1", "8", "10", "0", "10", "15/04/2025", "0", "0"}, "int:30"},  // one year: flag 2 unset
  });
  // From here on the days follow the calendar and the limit of 30 is gone: 31 in March, 32 with
  // the extra day, and 28 in February. It must come after the first block, whose rows expect the
  // other rule.
  pl::SetarValorExternalVar("gPgtoDemMens", "2");
  Conferir({
      {"PEGARDIASTRAB", DiasTrab(8, "31/03/2025"), "int:31"},
      {"PEGARDIASTRAB", DiasTrab(8, "31/03/2025", "1", "1"), "int:32"},
      {"PEGARDIASTRAB", DiasTrab(8, "28/02/2025"), "int:28"},
  });
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(recordsdesk::RescisaoFieldExpressions()->DiasTrab(), nullptr);
  // The object keeps the total of its latest call, so the 28 is that of the last row above. Adding
  // or moving a row at the end changes it.
  EXPECT_EQ(recordsdesk::RescisaoFieldExpressions()->DiasTrab()->DiasTrabTotal(), 28);
}

// An intermittent worker's last month counts the days of its accepted
// call-ups in the month (each day once; a refused call-up not).
TEST_P(RescisaoAvisoBanco, WorkedDaysOfAnIntermittentWorker) {
  // Category 111 is what sends the count to the call-ups instead of the calendar.
  Contrato(9, "2020-01-01", 111);
  Causa(9, ", SALDOSALARIO1, SALDOSALARIO2", ", '1', '1'");
  // Only convocation 4 gets a period of its own, because its call-up below has no dates and must
  // fall back on this one. It crosses the end of March, so both months can be checked.
  Sql("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DESCRICAO, DATAINICIAL, DATAFINAL) "
      "VALUES (1, 4, 'Páscoa', DATE '2025-03-28', DATE '2025-04-02')");
  struct Chamada {
    int convocacao;
    const char *inicio, *fim;
    int situacao;
  };
  // Call-ups 1 and 2 share 5 April, which must count once; 3 has status 1, refused, and adds
  // nothing; 4 has no dates. A null is written without the DATE keyword, which has to be followed
  // by a quoted literal.
  for (const Chamada& c : {Chamada{1, "'2025-04-03'", "'2025-04-05'", 0}, Chamada{2, "'2025-04-05'", "'2025-04-07'", 0},
                           Chamada{3, "'2025-04-20'", "'2025-04-25'", 1}, Chamada{4, "NULL", "NULL", 0}})
    Sql(std::string("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, DATAINICIAL, "
                    "DATAFINAL, SITUACAO) VALUES (1, 9, ") +
        std::to_string(c.convocacao) + ", " + (std::string(c.inicio) == "NULL" ? "NULL" : "DATE " + std::string(c.inicio)) +
        ", " + (std::string(c.fim) == "NULL" ? "NULL" : "DATE " + std::string(c.fim)) + ", " +
        std::to_string(c.situacao) + ")");
  // 1-2 April (the convocation's period), 3-7 April: 7 days.
  Conferir({{"PEGARDIASTRAB", DiasTrab(9, "15/04/2025"), "int:7"},
            {"PEGARDIASTRAB", DiasTrab(9, "31/05/2025"), "int:0"}});
  // The same convocation seen from March: the 28th to the 31st, 4 days. The month is given by its
  // first day.
  EXPECT_EQ(wagebase::PegarDiasConvocacaoIntermitenteNaCompet(1, 9, pl::EncodeDate(2025, 3, 1)), 4);
}

// The previous month's FGTS paid by the business day after the termination
// (paid on time: 1; late or unpaid: nothing to say).
TEST_P(RescisaoAvisoBanco, PreviousMonthFgtsByItsPaymentDate) {
  // The termination on Wednesday 05/03/2025 makes Thursday the 6th the last day on time. One
  // credit row is moved around that limit while the arguments stay the same.
  Contrato(3, "2023-03-01");
  Causa(11, ", EMITEGRFC", ", '1'");
  // The debt of February, the month before the termination. Its key, 50, is what links it to the
  // credit inserted below.
  Sql("INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CHAVEDEBITOFGTS) "
      "VALUES (1, 3, DATE '2025-02-01', 1, 1, 50)");
  const TListaParametros args = {"1", "3", "1", "1", "11", "05/03/2025"};
  Conferir({{"PEGARFGTSMESANT", args, "texto:"}});  // a debt without credit
  Sql("INSERT INTO CREDITOFGTS (CODIGOEMPRESA, CHAVECREDITOFGTS, CHAVEDEBITOFGTS, VALORCREDITO, DATAPAGAMENTO) "
      "VALUES (1, 1, 50, 80, DATE '2025-03-06')");
  Conferir({{"PEGARFGTSMESANT", args, "int:1"}});
  // The types are a list separated by semicolons. The debt is of type 1, so "1;2" finds its
  // payment date while "2" finds nothing and returns 0.
  EXPECT_EQ(wagebase::PegarDataPagtoCredFGTS(1, 3, "1;2", pl::EncodeDate(2025, 2, 1)), pl::EncodeDate(2025, 3, 6));
  EXPECT_EQ(wagebase::PegarDataPagtoCredFGTS(1, 3, "2", pl::EncodeDate(2025, 2, 1)), 0);
  // No WHERE is needed while the test holds a single credit row; a second one would be moved as
  // well.
  Sql("UPDATE CREDITOFGTS SET DATAPAGAMENTO = DATE '2025-03-07'");
  Conferir({{"PEGARFGTSMESANT", args, "texto:"}});  // paid after the next business day
  // A credit without a payment date is treated as unpaid, like a debt without any credit.
  Sql("UPDATE CREDITOFGTS SET DATAPAGAMENTO = NULL");
  Conferir({{"PEGARFGTSMESANT", args, "texto:"}});
}

// Contract 3 has the union and the stability period, contract 5 the FGTS option and balance. Each
// serves as the counterexample for the expressions that depend on what the other has.
TEST_P(RescisaoAvisoBanco, StabilityFgtsHomologationAndDates) {
  Contrato(3, "2023-03-01");
  Contrato(5, "2023-03-01");
  Sindicato(40, 1, 3, "2023-03-01");
  Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, MESESHOMOLOGRESC) VALUES "
      "(40, DATE '2020-01-01', DATE '2020-01-01', 12)");
  // Termination on 20/02/2024 leaves 9 days of February, 31 of March, 30 of April and 30 of May,
  // the 100 expected below; the day of termination is not counted.
  Sql("INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES "
      "(1, 3, DATE '2024-01-01', DATE '2024-05-30')");
  Causa(11, ", ESTABILRESC, EMITEGRFC", ", '1', '1'");
  // The balance needs an option date. Contract 3 has none and answers the integer 0, while
  // contract 5 gives deposits plus interest, 1000.5 + 20 = 1020.5, shown with a decimal comma.
  Sql("UPDATE FUNCCONTRATO SET DATAOPCAOFGTS = DATE '2023-03-01' WHERE CODIGOFUNCCONTR = 5");
  Sql("INSERT INTO FGTSFUNCSALDO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASALDO, VALORFGTS, VALORJAM) VALUES "
      "(1, 5, DATE '2023-12-31', 1000.5, 20)");
  // Sets only the flag for one year or more. The contract is still under a year on 20/02/2024, so
  // the other flag is read and the answer is empty.
  Causa(12, ", ESTABILRESC2", ", '1'");
  // Counting start 1 includes the first day and 2 begins the day after: 30 days from 01/04/2025
  // end on 30/04 or 01/05. Separate day counts are added first, so 30 + 3 from 01/04 end on 03/05.
  // The payment date works out as 24/04/2025, and the revision check answers 0 for that date and 1
  // for the 25th.
  Conferir({
      {"CONTROLEHOMOLOGACAO", {"1", "3", "20/02/2024", "10"}, "bool:true"},
      {"CONTROLEHOMOLOGACAO", {"1", "3", "20/02/2024", "9"}, "bool:false"},
      {"CONTROLEHOMOLOGACAO", {"1", "5", "20/02/2024", "10"}, "bool:false"},  // no union
      {"PEGARESTABILIDADE", {"1", "3", "0", "11", "20/02/2024"}, "int:100"},
      {"PEGARESTABILIDADE", {"1", "3", "0", "12", "20/02/2024"}, "texto:"},  // flag under one year unset
      {"PEGARESTABILIDADE", {"1", "5", "0", "11", "20/02/2024"}, "int:0"},
      {"PEGARESTABILIDADE", {"1", "3", "2", "11", "20/02/2024"}, "texto:"},
      {"PEGARSALDOFGTS", {"1", "3", "5", "12", "20/02/2024"}, "int:0"},
      {"PEGARSALDOFGTS", {"1", "3", "0", "12", "20/02/2024"}, "vazio"},
      {"PEGARSALDOFGTS", {"1", "3", "0", "11", "20/02/2024"}, "int:0"},  // no FGTS option date
      {"PEGARSALDOFGTS", {"1", "3", "0", "11", ""}, "texto:"},
      {"PEGARSALDOFGTS", {"1", "5", "0", "11", "20/02/2024"}, "real:1020,5"},
      {"PEGARSALDOFGTS", {"1", "5", "5", "11", "20/02/2024"}, "real:1020,5"},  // the balance replaces the 0
      {"PEGARSALDOFGTS", {"1", "5", "5", "12", "20/02/2024"}, "int:0"},
      {"PEGARFGTSMESANT", {"1", "3", "0", "1", "11", "20/03/2025"}, "int:1"},
      {"PEGARFGTSMESANT", {"1", "3", "1", "1", "11", "05/03/2025"}, "int:2"},
      {"PEGARFGTSMESANT", {"1", "3", "0", "1", "11", "05/03/2025"}, "texto:"},
      {"PEGARFGTSMESANT", {"1", "3", "1", "1", "12", "20/03/2025"}, "texto:"},
      {"FAVPEGARVALORDATARESC", {"3", "30", "1", "01/04/2025"}, "int:1"},
      {"FAVPEGARVALORDATARESC", {"1", "30", "1", "01/04/2025"}, "texto:30/04/2025"},
      {"FAVPEGARVALORDATARESC", {"1", "30", "2", "01/04/2025"}, "texto:01/05/2025"},
      {"FAVPEGARVALORDATARESC", {"2", "", "1", "01/04/2025"}, "texto:01/04/2025"},
      {"FAVPEGARVALORDATARESC", {"1", "30", "1", ""}, "int:1"},
      {"FAVPEGARVALORDATAFINALAV", {"30", "3", "0", "1", "01/04/2025"}, "texto:03/05/2025"},
      {"FAVPEGARVALORDATAFINALAV", {"30", "3", "0", "1", "x"}, "texto:"},
      {"PEGARDATAAVISO", {"01/04/2025", "30", "0", "1"}, "texto:30/04/2025 - quarta-feira"},
      {"PEGARDATAAVISO", {"01/04/2025", "0", "0", "1"}, "texto:"},
      {"ATUALIZARDATAAVISOPREVIO", {"01/04/2025", "3", "2", "30", "0", "1"}, "texto:04/05/2025 - domingo"},
      {"ATUALIZARDATAAVISOPREVIO", {"01/04/2025", "0", "1", "0", "33", "2"}, "texto:03/05/2025 - sábado"},
      {"ATUALIZARDATAAVISOPREVIO", {"01/04/2025", "0", "1", "30", "0", "2"}, "texto:"},
      {"PEGARDATAPGTORESC", {"1", "3", "1", "0", "", "15/04/2025"}, "data:24/04/2025"},
      {"PEGARDATAPGTORESC", {"1", "99", "1", "0", "", "15/04/2025"}, "texto:"},
      {"DATAPAGTOFOIREVISADO", {"1", "3", "1", "0", "0", "15/04/2025", "24/04/2025"}, "texto:0"},
      {"DATAPAGTOFOIREVISADO", {"1", "3", "1", "0", "0", "15/04/2025", "25/04/2025"}, "texto:1"},
      {"DATAPAGTOFOIREVISADO", {"1", "3", "1", "0", "", "15/04/2025", "25/04/2025"}, "texto:"},
      {"DATAPAGTOFOIREVISADO", {"1", "99", "1", "0", "0", "15/04/2025", "25/04/2025"}, "texto:"},
      {"PEGARSALARIOFINAL", {"1", "3", ""}, "texto:"},
      {"PEGARSALARIOFINAL", {"1", "3", "15/04/2025"}, "real:0"},
  });
}

// The balance the termination proposes for the FGTS fine is every deposit
// of the contract with its interest (Lei 8.036/1990 art. 18 par. 1; Decreto
// 99.684/1990 art. 9 par. 1: withdrawals are not deducted). Contract 6 opted
// on 01/03/2023: deposits 1,000.50 + interest 20.00 (31/12/2023) and
// 480.00 + 4.50 (31/01/2024) = 1,505.00; withdrawals of 600.00 (15/01/2024)
// and 200.00 (10/02/2024), and one of 50.00 after the termination. Fine
// balance at 20/02/2024: 1,505.00 with or without the withdrawals; the
// available balance 1,505.00 - 800.00 = 705.00. Contract 7 has the deposits
// and no withdrawal: 1,505.00 as well. Cause 11 issues a GRFC; cause 12
// does not, so no balance is proposed (0 for the types without balance,
// else nothing).
TEST_P(RescisaoAvisoBanco, FgtsFineBalanceKeepsTheWithdrawals) {
  // Both contracts get the same deposits and interest, so contract 7 is the control: any
  // difference between them comes from the withdrawals.
  for (int contrato : {6, 7}) {
    Contrato(contrato, "2023-03-01");
    const std::string c = std::to_string(contrato);
    Sql("UPDATE FUNCCONTRATO SET DATAOPCAOFGTS = DATE '2023-03-01' WHERE CODIGOFUNCCONTR = " + c);
    Sql("INSERT INTO FGTSFUNCSALDO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASALDO, VALORFGTS, VALORJAM) VALUES "
        "(1, " + c + ", DATE '2023-12-31', 1000.50, 20.00)");
    Sql("INSERT INTO FGTSFUNCSALDO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASALDO, VALORFGTS, VALORJAM) VALUES "
        "(1, " + c + ", DATE '2024-01-31', 480.00, 4.50)");
  }
  // The third withdrawal is dated after the closing date of 20/02/2024. If it were counted, the
  // available balance would be 655 and not 705.
  for (const char* saque : {"(1, 6, DATE '2024-01-15', 600.00)", "(1, 6, DATE '2024-02-10', 200.00)",
                            "(1, 6, DATE '2024-03-05', 50.00)"})
    Sql(std::string("INSERT INTO FGTSFUNCSAQUE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATASAQUE, VALOR) VALUES ") + saque);
  Causa(11, ", EMITEGRFC", ", '1'");
  Causa(12, ", EMITEGRFC", ", '0'");
  Conferir({
      {"PEGARSALDOFGTS", {"1", "6", "0", "11", "20/02/2024"}, "real:1505"},
      {"PEGARSALDOFGTS", {"1", "7", "0", "11", "20/02/2024"}, "real:1505"},
      {"PEGARSALDOFGTS", {"1", "6", "5", "11", "20/02/2024"}, "real:1505"},
      {"PEGARSALDOFGTS", {"1", "6", "0", "12", "20/02/2024"}, "vazio"},
      {"PEGARSALDOFGTS", {"1", "6", "5", "12", "20/02/2024"}, "int:0"},
  });
  const pl::TDateTime adm = pl::EncodeDate(2023, 3, 1), fim = pl::EncodeDate(2024, 2, 20);
  // The same dates go to both functions, so the 800 between their results is the withdrawals
  // alone. The small tolerance allows for sums in floating point.
  EXPECT_NEAR(pl::CalcularSaldoFGTSMultaFunc(1, 6, adm, adm, fim), 1505.00, 0.001);
  EXPECT_NEAR(pl::CalcularSaldoFGTSFunc(1, 6, adm, adm, fim), 705.00, 0.001);
  EXPECT_NEAR(pl::CalcularSaldoFGTSFunc(1, 7, adm, adm, fim), 1505.00, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Firebird, RescisaoAvisoBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RescisaoAvisoBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

// The 38 names, each once, bound while this program holds the code.
TEST(RescisaoAvisoRegistro, TheThirtyEightNamesAreBound) {
  // Binding or dropping an expression changes the size of this list, and the 38 has to change with
  // it. The loop then looks up each listed name in the shared registry.
  const auto& nomes = recordsdesk::NomesRescisaoFieldExpressions();
  ASSERT_EQ(nomes.size(), 38u);
  for (const std::string& n : nomes) EXPECT_TRUE(pl::FieldExpressionFunctions().HasFunction(n)) << n;
}

// The worked-days rule the termination forms and the eSocial import share.
TEST(RescisaoAvisoDiasTrab, LastMonthRuleByCalendarAndFebruary) {
  // Calls the rule directly, without a database. Dates are year, month and day; pgto 1 counts by a
  // month of 30 days and 2 by the calendar; j and s are the two flags that together add a day.
  struct Caso {
    int adm[3], inicio[3], resc[3];
    int pgto;
    bool j, s;
    int esperado;
  } casos[] = {
      {{2020, 1, 1}, {2025, 4, 1}, {2025, 4, 15}, 1, false, false, 15},
      {{2020, 1, 1}, {2025, 4, 1}, {2025, 4, 15}, 1, true, true, 16},
      {{2020, 1, 1}, {2025, 3, 1}, {2025, 3, 31}, 1, true, true, 30},
      {{2020, 1, 1}, {2025, 3, 1}, {2025, 3, 31}, 2, false, false, 31},
      {{2020, 1, 1}, {2025, 3, 1}, {2025, 3, 31}, 2, true, true, 32},
      {{2020, 1, 1}, {2025, 2, 1}, {2025, 2, 28}, 1, false, false, 30},
      {{2020, 1, 1}, {2024, 2, 1}, {2024, 2, 29}, 1, false, false, 30},  // leap year
      {{2020, 1, 1}, {2024, 2, 1}, {2024, 2, 28}, 1, false, false, 28},  // not the month's last day
      {{2024, 2, 10}, {2024, 2, 10}, {2024, 2, 29}, 1, false, false, 20},
      {{2024, 2, 10}, {2024, 2, 10}, {2024, 2, 29}, 1, true, true, 21},
      {{2020, 1, 1}, {2025, 2, 1}, {2025, 2, 28}, 2, false, false, 28},
  };
  for (const Caso& c : casos) {
    const pl::TDateTime resc = pl::EncodeDate(c.resc[0], c.resc[1], c.resc[2]);
    // February shows the rule best. In 2024 a stay up to the 29th counts 30, but up to the 28th
    // only 28, as the month is not complete. Admission on the 10th gives 29 - 10 + 1 = 20, or 21
    // with both flags, since the raise to 30 needs the whole month.
    EXPECT_EQ(wagebase::CalcularDiasTrabUltimoMes(pl::EncodeDate(c.adm[0], c.adm[1], c.adm[2]),
                                                  pl::EncodeDate(c.inicio[0], c.inicio[1], c.inicio[2]), resc,
                                                  c.pgto, c.j, c.s),
              c.esperado)
        << pl::DateToStr(resc) << " pgto " << c.pgto;
  }
  // The period start moves month by month up to the one holding the date.
  EXPECT_EQ(wagebase::AjustarInicioPeriodoRescisao(pl::EncodeDate(2025, 1, 10), pl::EncodeDate(2025, 4, 15)),
            pl::EncodeDate(2025, 4, 10));
  // The start already lies in the period that holds the date: the next one would begin on 1 April,
  // after 31 March, so nothing moves.
  EXPECT_EQ(wagebase::AjustarInicioPeriodoRescisao(pl::EncodeDate(2025, 3, 1), pl::EncodeDate(2025, 3, 31)),
            pl::EncodeDate(2025, 3, 1));
}

}  // namespace

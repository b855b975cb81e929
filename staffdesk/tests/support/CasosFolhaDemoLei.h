#pragma once
// Cases worked by hand on copies of the demo, each a rule of the law the
// engine must follow to the cent: the demo's records changed as a clerk
// would change them, the calculation run through the host's screen and the
// recorded figures compared with the law's.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

#include <tuple>

namespace teste_demo {

// One case: the statements that turn the demo into it (after those of the
// cases before it), and what the calculation must record.
struct TCasoLei {
  const char* Nome;
  std::vector<std::string> Sql;
  double Bruto, INSS, FGTS, Liquido;
  std::vector<std::pair<int, double>> Eventos;  // event, value (0: not recorded)
  // The events of the termination's receipts: acquisition start, event, value.
  std::vector<std::tuple<const char*, int, double>> EventosRecibos = {};
};

// The events a termination recorded for a contract (complement 0).
inline std::map<int, double> EventosRescisao(int empresa, int contrato) {
  std::map<int, double> r;
  auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = " +
                            std::to_string(empresa) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato) +
                            " AND COMPLEMENTAR = 0");
  for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();
  return r;
}

// The events a payroll recorded for a contract in a period.
inline std::map<int, double> EventosCalculados(int empresa, int contrato, int periodo) {
  std::map<int, double> r;
  auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = " +
                            std::to_string(empresa) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato) +
                            " AND CODIGOPERCALCULO = " + std::to_string(periodo));
  for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();
  return r;
}

// The events a vacation receipt recorded (its first payment).
inline std::map<int, double> EventosFerias(int empresa, int contrato, const char* inicioPerAquis) {
  std::map<int, double> r;
  auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = " +
                            std::to_string(empresa) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato) +
                            " AND DATAINICIAL = DATE '" + inicioPerAquis + "' AND SEQRECIBOFERIAS = 1");
  for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();
  return r;
}

// A contract's recorded gross, INSS, IRRF and net among a query's results.
inline void ConferirTotais(const std::map<std::pair<int, int>, TResultado>& r, std::pair<int, int> contrato,
                           double bruto, double inss, double irrf, double liquido) {
  const auto it = r.find(contrato);
  ASSERT_NE(it, r.end()) << contrato.first << "/" << contrato.second;
  EXPECT_NEAR(it->second.Bruto, bruto, 0.001);
  EXPECT_NEAR(it->second.INSS, inss, 0.001);
  EXPECT_NEAR(it->second.IRRF, irrf, 0.001);
  EXPECT_NEAR(it->second.Liquido, liquido, 0.001);
}

// An event's value and reference a payroll recorded ({-1, -1}: none).
inline std::pair<double, double> ValorEReferencia(int empresa, int contrato, int periodo, int evento) {
  auto ds = pl::ExecutarSQL("SELECT VALOREVENTO, REFEREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = " +
                            std::to_string(empresa) + " AND CODIGOFUNCCONTR = " + std::to_string(contrato) +
                            " AND CODIGOPERCALCULO = " + std::to_string(periodo) +
                            " AND CODIGOEVENTO = " + std::to_string(evento));
  if (ds->Eof()) return {-1, -1};
  return {ds->Fields(0)->AsFloat(), ds->Fields(1)->AsFloat()};
}

// Applies a case's statements to the demo in one transaction.
inline void AplicarSql(const std::vector<std::string>& sql) {
  pl::TTransacao t;
  for (const std::string& s : sql) pl::ExecutarSQLDireto(s);
  t.Commit();
}

// The charge rules as text, one row a line.
inline std::string RegrasEncargos() {
  std::string r;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, CODIGOGRUPOIMPOSTO, INDAPURACAO, "
      "CATEGESOCIAL, CODIGOFPAS, INCIDESOCIALSOMA, TIPOALIQUOTA, ALIQUOTA FROM REGRAENCARGOESOCIAL "
      "ORDER BY 1, 2, 3, 4");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    for (int i = 0; i < ds->FieldCount(); ++i) r += pl::Trim(ds->Fields(i)->AsString()) + "|";
    r += "\n";
  }
  return r;
}

// The statements of the office installation page's first ```sql block
// after the text `depoisDe` (none when either is missing).
inline std::vector<std::string> ComandosSqlDaPagina(const std::string& depoisDe) {
  std::ifstream f(fs::path(FOLHA_SOURCE_DIR) / "docs" / "guia" / "instalacao-escritorio.md",
                  std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  const std::string texto = t.str();
  const std::size_t depois = texto.find(depoisDe);
  const std::size_t ini = texto.find("```sql\n", depois);
  const std::size_t fim = texto.find("```", ini + 7);
  if (depois == std::string::npos || ini == std::string::npos || fim == std::string::npos) return {};
  return pl::SepararComandos(texto.substr(ini + 7, fim - ini - 7));
}

// The statements the office installation page gives an earlier version's
// database for its charge rules (its ```sql block after the rules' text).
inline std::vector<std::string> ComandosRegrasDaPagina() {
  return ComandosSqlDaPagina("As regras dos encargos patronais (`REGRAENCARGOESOCIAL`)");
}

// Each expected event's recorded value (0 when the event was not recorded).
template <class Esperados>
void ConferirEventos(const std::map<int, double>& ev, const Esperados& esperados) {
  for (const auto& [codigo, valor] : esperados) {
    SCOPED_TRACE("evento " + std::to_string(codigo));
    auto e = ev.find(codigo);
    EXPECT_NEAR(e == ev.end() ? 0.0 : e->second, valor, 0.001);
  }
}

// A receipt of a termination's vacation (type 3) of the acquisition period
// from `inicio`, of `dias` days, from the day after the dismissal, of which
// `dobro` are paid double (its concession period ended before them).
inline std::string ReciboRescisao(int contrato, const char* inicio, double dias, double dobro = 0) {
  return "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
         "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, DIASREMUN, DATAPGTO, PAGAUMTERCO, "
         "TIPORECIBO, PAGAADTO13, DIASDOBROFERIAS) VALUES (2, " +
         std::to_string(contrato) + ", DATE '" + inicio + "', DATE '2025-08-16', 1, DATE '2025-09-14', " +
         pl::FloatToStr(dias) + ", 0, NULL, 0, DATE '2025-08-25', '1', 3, '0', " + pl::FloatToStr(dobro) + ")";
}

// A number as SQL writes it (a point before the decimals).
inline std::string NumeroSql(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// A resignation of company 1 with the notice worked from `aviso` (no
// notice paid, no FGTS fine), as the demo's 2/2: `dias` of balance, the
// 13th's twelfths, `avos` twelfths of vacation paid by a receipt of `diasFerias`
// days of the acquisition period from `aquisitivo`, and the dismissal date.
inline std::vector<std::string> PedidoDeDemissao(int contrato, const char* desligamento,
                                                 const char* pagamento, const char* aviso, int dias, int avos,
                                                 const char* aquisitivo, const char* inicioFerias,
                                                 const char* fimFerias, double diasFerias) {
  const std::string chave = "1, " + std::to_string(contrato);
  const std::string d = std::string("DATE '") + desligamento + "'";
  return {
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "
      "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "
      "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "
      "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (" +
          chave + ", 0, " + d + ", DATE '" + pagamento + "', 1, " + std::to_string(dias) + ", " +
          std::to_string(avos) + ", 0, 0, DATE '" + aviso +
          "', 0, 0, '0', '1', '1', '1', '1', '0', '0', 3, '0', 0, 0, 0)",
      "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
      "CODIGOCAUSA, SEQ, DATARESC) VALUES (" +
          chave + ", 0, 1, DATE '" + aviso + "', 3, 1, " + d + ")",
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, DATAFINALFERIAS, DIASFERIAS, DIASABONO, DATAABONO, DIASREMUN, DATAPGTO, PAGAUMTERCO, "
      "TIPORECIBO, PAGAADTO13) VALUES (" +
          chave + ", DATE '" + aquisitivo + "', DATE '" + inicioFerias + "', 1, DATE '" + fimFerias + "', " +
          NumeroSql(diasFerias) + ", 0, NULL, 0, DATE '" + pagamento + "', '1', 3, '0')",
      "UPDATE FUNCCONTRATO SET DATADEM = " + d +
          " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato)};
}

}  // namespace teste_demo

#define CASOS_FOLHA_DEMO_LEI(Fixture)                                                                     \
  /* Expired vacation on dismissal (CLT art. 146; CF art. 7 XVII: with its  */                          \
  /* one-third): 2/3 (3,600.00, 120.00 a day, 440 minutes a day at         */                          \
  /* 3,600.00 / 220 an hour) dismissed without cause on 15/08/2025, the    */                          \
  /* termination paying expired vacation. Each acquisition period ended    */                          \
  /* before the dismissal and not taken pays 30 days, 3,600.00 (13,200     */                          \
  /* minutes), and its third 1,200.00, indemnified (no INSS, IRRF or       */                          \
  /* FGTS); the demo's termination otherwise as it is (gross 12,180.00,    */                          \
  /* INSS 359.46, FGTS 878.40, net 11,820.54, of which the current         */                          \
  /* period's vacation 300.00 + 100.00 and on the notice 600.00 + 200.00). */                          \
  /* A period whose concession period ended before the dismissal is paid   */                          \
  /* double, with the third on the doubled amount (art. 137 with art.      */                          \
  /* 146): 2023/24's ended on 02/07/2025, so its receipt's 30 days are     */                          \
  /* doubled: 410 pays the 60 days single, 7,200.00 (26,400 minutes), 412  */                          \
  /* the 30 doubled days at 410's day, 30 x 7,200.00 / 60 = 3,600.00, and  */                          \
  /* 413 its third, 1,200.00; gross 12,180.00 + 7,200.00 + 2,400.00 +      */                          \
  /* 3,600.00 + 1,200.00 = 26,580.00, net 26,220.54. Each receipt keeps    */                          \
  /* its own share of the termination's events.                            */                          \
  TEST_F(Fixture, ADismissalPaysTheExpiredVacationOfEachWholePeriodNotTaken) {                            \
    using teste_demo::ReciboRescisao;                                                                     \
    const teste_demo::TCasoLei casos[] = {                                                                \
        {"sem férias vencidas (a demonstração)", {}, 12180.00, 359.46, 878.40, 11820.54,                  \
         {{404, 300.00}, {405, 100.00}, {406, 600.00}, {407, 200.00}, {410, 0}, {411, 0}, {412, 0},      \
          {413, 0}}},                                                                                     \
        {"um período vencido e o período em curso",                                                       \
         {"UPDATE RESCISAO SET PAGAFERIASVENC = '1' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",     \
          "UPDATE PERIODOAQUIS SET SITPERIODO = 0, DIASJAPAGOS = 0 WHERE CODIGOEMPRESA = 2 AND "          \
          "CODIGOFUNCCONTR = 3 AND DATAINICIAL = DATE '2024-07-03'",                                     \
          ReciboRescisao(3, "2024-07-03", 30)},                                                           \
         16980.00, 359.46, 878.40, 16620.54,                                                              \
         {{404, 300.00}, {405, 100.00}, {406, 600.00}, {407, 200.00}, {410, 3600.00}, {411, 1200.00},     \
          {412, 0}, {413, 0}},                                                                            \
         {{"2024-07-03", 410, 3600.00}, {"2024-07-03", 411, 1200.00}, {"2024-07-03", 412, 0}}},           \
        {"dois períodos vencidos e o período em curso",                                                   \
         {"INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "            \
          "DATALIMPGTO, SITPERIODO, DIASJAPAGOS, DIASABONO, DIASFALTAS) VALUES (2, 3, DATE '2023-07-03', " \
          "DATE '2024-07-02', DATE '2025-07-02', 0, 0, 0, 0)",                                            \
          ReciboRescisao(3, "2023-07-03", 30, 30)},                                                         \
         26580.00, 359.46, 878.40, 26220.54,                                                              \
         {{404, 300.00}, {405, 100.00}, {406, 600.00}, {407, 200.00}, {410, 7200.00}, {411, 2400.00},     \
          {412, 3600.00}, {413, 1200.00}},                                                                \
         {{"2023-07-03", 410, 3600.00}, {"2023-07-03", 411, 1200.00}, {"2023-07-03", 412, 3600.00},       \
          {"2023-07-03", 413, 1200.00}, {"2024-07-03", 410, 3600.00}, {"2024-07-03", 411, 1200.00},       \
          {"2024-07-03", 412, 0}, {"2024-07-03", 413, 0}}},                                               \
        {"um período vencido, sem período em curso",                                                      \
         {"DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND DATAINICIAL IN "  \
          "(DATE '2023-07-03', DATE '2025-07-03')",                                                       \
          "DELETE FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND DATAINICIAL = "   \
          "DATE '2023-07-03'"},                                                                           \
         15780.00, 359.46, 878.40, 15420.54,                                                              \
         {{404, 0}, {405, 0}, {406, 0}, {407, 0}, {410, 3600.00}, {411, 1200.00}, {412, 0}, {413, 0}}},   \
    };                                                                                                    \
    for (const teste_demo::TCasoLei& k : casos) {                                                         \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      const auto r = Resultados(8, "ResultadoFolhaDemo03");                                               \
      auto it = r.find({2, 3});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, 0, 0.001);                                                             \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] {                                                                                           \
        const auto ev = teste_demo::EventosRescisao(2, 3);                                                \
        teste_demo::ConferirEventos(ev, k.Eventos);                                                       \
        for (const auto& [inicio, codigo, valor] : k.EventosRecibos) {                                    \
          SCOPED_TRACE(std::string("recibo ") + inicio + " evento " + std::to_string(codigo));            \
          const auto rf = teste_demo::EventosFerias(2, 3, inicio);                                        \
          auto e = rf.find(codigo);                                                                       \
          EXPECT_NEAR(e == rf.end() ? 0.0 : e->second, valor, 0.001);                                     \
        }                                                                                                 \
      });                                                                                                 \
    }                                                                                                     \
  }

#define CASOS_FOLHA_DEMO_LEI_MULTA(Fixture)                                                               \
  /* The FGTS fine (Lei 8.036/1990 art. 18 par. 1) is 40 % of every deposit */                         \
  /* of the contract, those due with the termination included, whether the  */                         \
  /* cause issues a GRFC or not: 2/3's balance 18,000.00 plus the month's   */                         \
  /* deposit (balance of salary and proportional notice 1,800.00 +         */                         \
  /* 2,880.00) x 8 % = 374.40, the notice's 3,600.00 x 8 % = 288.00, the    */                         \
  /* 13th's 2,400.00 x 8 % = 192.00 and the 13th on the notice's 300.00 x   */                         \
  /* 8 % = 24.00: 18,878.40 x 40 % = 7,551.36, FGTS 878.40. The demo has no */                         \
  /* event of the GRFC structures, so its month's and 13th's FGTS events    */                         \
  /* deposit them under a GRFC too. The fine is rounded half up to the      */                         \
  /* cent, as every money figure: a balance of 18,000.04 gives 18,878.44 x  */                         \
  /* 40 % = 7,551.376 -> 7,551.38 (cut, 7,551.37), one of 18,000.01 gives   */                         \
  /* 7,551.364 -> 7,551.36; with the additional 10 % (50 % in all) 18,878.41 */                        \
  /* x 50 % = 9,439.205 -> 9,439.21 (cut, 9,439.20). On a base in cents 40 % */                        \
  /* ends in an even tenth of a cent: the half cent needs the additional.   */                         \
  TEST_F(Fixture, TheFGTSFineCountsTheTerminationsDepositsWithOrWithoutAGRFC) {                          \
    const teste_demo::TCasoLei casos[] = {                                                                \
        {"causa sem GRFC (a demonstração)", {}, 12180.00, 359.46, 878.40, 11820.54,                       \
         {{820, 374.40}, {824, 288.00}, {825, 192.00}, {826, 24.00}, {823, 7551.36}}},                    \
        {"causa que emite GRFC",                                                                          \
         {"UPDATE CAUSADEMISSAO SET EMITEGRFC = '1' WHERE CODIGOCAUSA = 2"},                              \
         12180.00, 359.46, 878.40, 11820.54,                                                              \
         {{820, 374.40}, {824, 288.00}, {825, 192.00}, {826, 24.00}, {823, 7551.36}}},                    \
        {"40 % em 0,6 de centavo: arredonda para cima",                                                   \
         {"UPDATE CAUSADEMISSAO SET EMITEGRFC = '0' WHERE CODIGOCAUSA = 2",                               \
          "UPDATE RESCISAO SET SALDOFGTS = 18000.04 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},    \
         12180.00, 359.46, 878.40, 11820.54, {{823, 7551.38}}},                                           \
        {"40 % em 0,4 de centavo: fica",                                                                  \
         {"UPDATE RESCISAO SET SALDOFGTS = 18000.01 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},    \
         12180.00, 359.46, 878.40, 11820.54, {{823, 7551.36}}},                                           \
        {"50 % (com a multa adicional de 10 %) em meio centavo: arredonda para cima",                     \
         {"UPDATE RESCISAO SET PERCMULTAADICFGTS = 10 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},  \
         12180.00, 359.46, 878.40, 11820.54, {{823, 9439.21}}},                                           \
    };                                                                                                    \
    for (const teste_demo::TCasoLei& k : casos) {                                                         \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      const auto r = Resultados(8, "ResultadoFolhaDemo03");                                               \
      auto it = r.find({2, 3});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] {                                                                                           \
        const auto ev = teste_demo::EventosRescisao(2, 3);                                                \
        teste_demo::ConferirEventos(ev, k.Eventos);                                                       \
      });                                                                                                 \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* The termination row's FGTS amounts (month, notice, the fine's base and */                           \
  /* value) are what the FGTS guide of the termination (GRRF) pays: written */                           \
  /* only when the cause issues it, 0 otherwise (the fine then lives in its */                           \
  /* event 823 alone, as in the demo: FGTS Digital has no GRRF). 2/3 under  */                           \
  /* a GRRF: month (1,800.00 + 2,880.00) x 8 % = 374.40 + the 13th's        */                           \
  /* 2,400.00 x 8 % = 192.00: 566.40; notice 3,600.00 x 8 % = 288.00 + the  */                           \
  /* 13th on it 300.00 x 8 % = 24.00: 312.00; the fine's base 18,000.00 +   */                           \
  /* 878.40 = 18,878.40, 40 % = 7,551.36; an agreed termination's 20 % (CLT */                           \
  /* art. 484-A, I, b) = 3,775.68. Each case is the same termination        */                           \
  /* calculated again after the change: never a fine added to the one      */                           \
  /* before; the FGTS correction of terminations leaves it as it is; the  */                           \
  /* last equals one pass on a fresh copy of the same data.                */                           \
  TEST_F(Fixture, TheTerminationRowHoldsWhatItsFGTSGuidePaysCalculatedAgainOrOnce) {                     \
    struct TCasoGuia {                                                                                    \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      const char* Linha; /* VALORMES VALORINDEN REMMULTA VALORMULTA */                                    \
      double Multa;      /* the event 823 */                                                              \
      const char* Bases; /* REMMES REMMES13 REMINDEN REMINDEN13, what the SEFIP reads */                  \
    };                                                                                                    \
    /* The bases: balance and proportional notice 4,680.00, the 13th      */                             \
    /* 2,400.00, the notice 3,600.00 and the 13th on it 300.00.            */                             \
    const char* const com = "4680.00 2400.00 3600.00 300.00";                                             \
    const char* const sem = "0.00 0.00 0.00 0.00";                                                        \
    const TCasoGuia casos[] = {                                                                           \
        {"causa sem GRRF (a demonstração)", {}, "0.00 0.00 0.00 0.00", 7551.36, sem},                     \
        {"causa que emite a GRRF", {"UPDATE CAUSADEMISSAO SET EMITEGRFC = '1' WHERE CODIGOCAUSA = 2"},     \
         "566.40 312.00 18878.40 7551.36", 7551.36, com},                                                 \
        {"calculada de novo sem mudança", {}, "566.40 312.00 18878.40 7551.36", 7551.36, com},            \
        {"acordo: 20 %",                                                                                  \
         {"UPDATE RESCISAO SET PERCMULTAFGTS = 20 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},       \
         "566.40 312.00 18878.40 3775.68", 3775.68, com},                                                 \
        {"a causa deixa de emitir a GRRF", {"UPDATE CAUSADEMISSAO SET EMITEGRFC = '0' WHERE CODIGOCAUSA = 2"}, \
         "0.00 0.00 0.00 0.00", 3775.68, sem},                                                            \
        {"emite de novo", {"UPDATE CAUSADEMISSAO SET EMITEGRFC = '1' WHERE CODIGOCAUSA = 2"},              \
         "566.40 312.00 18878.40 3775.68", 3775.68, com},                                                 \
    };                                                                                                    \
    const auto linha = [](const char* colunas = "VALORMES, VALORINDEN, REMMULTA, VALORMULTA") {          \
      auto ds = pl::ExecutarSQL(std::string("SELECT ") + colunas + " FROM RESCISAO WHERE "                \
                                "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0");        \
      std::string r;                                                                                      \
      for (int i = 0; i < 4; ++i) {                                                                       \
        char v[32];                                                                                       \
        std::snprintf(v, sizeof v, "%s%.2f", i ? " " : "", ds->Fields(i)->AsFloat());                     \
        r += v;                                                                                           \
      }                                                                                                   \
      return r;                                                                                           \
    };                                                                                                    \
    const auto conferir = [&](const TCasoGuia& k) {                                                       \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      Ler([&] {                                                                                           \
        EXPECT_EQ(linha(), k.Linha);                                                                      \
        EXPECT_EQ(linha("REMMES, REMMES13, REMINDEN, REMINDEN13"), k.Bases);                               \
        teste_demo::ConferirEventos(teste_demo::EventosRescisao(2, 3),                                   \
                                    std::vector<std::pair<int, double>>{{823, k.Multa}});            \
      });                                                                                                 \
    };                                                                                                    \
    std::vector<std::string> todos;                                                                       \
    for (const TCasoGuia& k : casos) {                                                                    \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      todos.insert(todos.end(), k.Sql.begin(), k.Sql.end());                                              \
      conferir(k);                                                                                        \
    }                                                                                                     \
    {                                                                                                     \
      /* The FGTS correction of terminations sums them again from the     */                             \
      /* events: the fine's base is the balance and the other deposits.  */                             \
      SCOPED_TRACE("correção FGTS rescisão");                                                             \
      const teste_demo::TSaida s = Rodar("--var gCodigoEmpresa=2 run TnMoxDPCorrecaoFGTSResc --db " +     \
                                         Especificacao() + " pCodigoPerCalculo=8 pSobrepor=1 --yes");       \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      EXPECT_NE(s.Out.find("Processo concluído."), std::string::npos) << s.Out;                            \
      Ler([&] { EXPECT_EQ(linha(), casos[std::size(casos) - 1].Linha); });                                \
    }                                                                                                     \
    SCOPED_TRACE("uma passagem numa cópia nova com os mesmos dados");                                     \
    RecriarDemo();                                                                                        \
    Ler([&] { teste_demo::AplicarSql(todos); });                                                          \
    conferir(casos[std::size(casos) - 1]);                                                                \
  }

#define CASOS_FOLHA_DEMO_LEI_ABONO(Fixture)                                                               \
  /* The sold days are paid on the pay of the days they stand for (CLT art. */                         \
  /* 143): the overtime average the vacation days get, with the one-third   */                         \
  /* on the whole. 1/1 (4,850.00, 22.0454... an hour, 440 minutes a day of  */                         \
  /* a month of 13,200) sells 10 days and takes 20 from 01/07/2025; with 12 */                         \
  /* hours of overtime in June the average is 720 / 12 = 60 minutes a month */                         \
  /* at 150 %: the vacation's 60 x 8,800 / 13,200 = 40 minutes, 22.05, the  */                         \
  /* abono's 60 x 4,400 / 13,200 = 20 minutes, 11.02; vacation 3,233.33 and */                         \
  /* one-third (3,233.33 + 22.05) / 3 = 1,085.13, abono 1,616.67 and        */                         \
  /* one-third (1,616.67 + 11.02) / 3 = 542.56: gross 6,510.76. INSS on     */                         \
  /* 4,340.51: 396.3132 + 149.68 x 14 % = 20.9552: 417.2684 -> 417.27; IRRF */                         \
  /* (4,340.51 - 607.20 = 3,733.31) x 15 % = 559.9965 - 394.16 = 165.8365   */                         \
  /* -> 165.84; net 6,510.76 - 417.27 - 165.84 = 5,927.65. Without overtime */                         \
  /* the demo's receipt: 6,466.67, INSS 413.15, net 5,892.09.                */                         \
  TEST_F(Fixture, TheSoldVacationDaysCarryTheAveragesOfTheVacationDays) {                                \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      double Bruto, INSS, IRRF, Liquido;                                                                  \
      std::vector<std::pair<int, double>> Eventos;                                                        \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"sem horas extras (a demonstração)", {}, 6466.67, 413.15, 161.43, 5892.09,                       \
         {{200, 3233.33}, {199, 0}, {201, 1077.78}, {202, 1616.67}, {198, 0}, {203, 538.89}}},           \
        {"12 horas extras em junho",                                                                      \
         {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "  \
          "SEQ, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 20, 1, 720, 0)"},                              \
         6510.76, 417.27, 165.84, 5927.65,                                                                \
         {{200, 3233.33}, {199, 22.05}, {201, 1085.13}, {202, 1616.67}, {198, 11.02}, {203, 542.56}}},    \
        /* 12 h 05 min: 725 / 12 = 60.41666... minutes a month; the          */                          \
        /* vacation's 40.2777... minutes are 22.1985... -> 22.20 (valued in  */                          \
        /* whole minutes, 40, they were 22.05), the abono's 20.1388...       */                          \
        /* 11.0992... -> 11.10; thirds (3,233.33 + 22.20) / 3 = 1,085.18 and  */                          \
        /* (1,616.67 + 11.10) / 3 = 542.59; gross 6,511.07; INSS on          */                          \
        /* 4,340.71: 396.3132 + 149.88 x 14 % = 20.9832 -> 417.30; IRRF      */                          \
        /* 3,733.51 x 15 % = 560.0265 - 394.16 -> 165.87; net 5,927.90.      */                          \
        {"12 horas e 5 minutos extras em junho: a média em frações de minuto",                           \
         {"UPDATE EVENTOVARIAVEL SET REFEREVENTO = 725 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "  \
          "AND CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 20"},                                              \
         6511.07, 417.30, 165.87, 5927.90,                                                                \
         {{200, 3233.33}, {199, 22.20}, {201, 1085.18}, {202, 1616.67}, {198, 11.10}, {203, 542.59}}},    \
    };                                                                                                    \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      for (int periodo : {2, 4}) {                                                                        \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=1'");                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
      }                                                                                                   \
      const auto r = Resultados(4, "ResultadoFolhaDemo02");                                               \
      auto it = r.find({1, 1});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] {                                                                                           \
        const auto ev = teste_demo::EventosFerias(1, 1, "2024-02-01");                                    \
        teste_demo::ConferirEventos(ev, k.Eventos);                                                       \
      });                                                                                                 \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* The sold days (CLT arts. 143 and 145) are paid wherever the receipt's  */                        \
  /* dates stop. 2/1 (6,200.00, 206.6667 a day) takes 20 days from         */                        \
  /* 01/07/2025 and sells 10: vacation 4,133.33 and one-third 1,377.78,    */                        \
  /* abono 2,066.67 and one-third 688.89: gross 8,266.67, INSS 581.15,     */                        \
  /* IRRF 439.85, net 7,245.67 (the demo's receipt), with the sold days    */                        \
  /* after the vacation (from 21/07) and the receipt ending on the last    */                        \
  /* sold day (30/07) or on the vacation's (20/07), or the sold days first */                        \
  /* (01/07 to 10/07, the vacation to 30/07), or right before its start    */                        \
  /* (21/06 to 30/06). Sold days with no date, or apart from the vacation, */                        \
  /* or inside it, cannot be paid on a reading of the dates: the receipt  */                         \
  /* is refused naming them (exit 1) and its recorded events stay (a      */                         \
  /* stale 1.00 with them).                                                */                        \
  TEST_F(Fixture, TheSoldVacationDaysArePaidWhereverTheReceiptsDatesStop) {                              \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      const char* Fim;   /* DATAFINALFERIAS */                                                            \
      const char* Abono; /* DATAABONO */                                                                  \
      const char* Recusa; /* what the refusal says; none: paid */                                         \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"vendidos depois, até o último dia vendido (a demonstração)", "2025-07-30", "DATE '2025-07-21'", nullptr}, \
        {"vendidos depois, até o último dia das férias", "2025-07-20", "DATE '2025-07-21'", nullptr},    \
        {"vendidos antes, o recibo a partir deles", "2025-07-30", "DATE '2025-07-01'", nullptr},         \
        {"vendidos logo antes do início das férias", "2025-07-20", "DATE '2025-06-21'", nullptr},        \
        {"vendidos longe das férias", "2025-07-20", "DATE '2025-07-25'",                                 \
         "O recibo de férias de 01/07/2025 a 20/07/2025 tem 10 dias de abono pecuniário a partir de "     \
         "25/07/2025 (até 03/08/2025), que não ficam logo antes nem logo depois das férias"},             \
        {"vendidos no meio das férias", "2025-07-30", "DATE '2025-07-10'",                               \
         "O recibo de férias de 01/07/2025 a 30/07/2025 tem 10 dias de abono pecuniário a partir de "     \
         "10/07/2025 (até 19/07/2025), que não ficam logo antes nem logo depois das férias"},             \
        {"vendidos sem data", "2025-07-30", "NULL",                                                       \
         "O recibo de férias de 01/07/2025 a 30/07/2025 tem 10 dias de abono pecuniário sem a data do "   \
         "abono"},                                                                                        \
    };                                                                                                    \
    const std::vector<std::pair<int, double>> pagos = {                                                   \
        {200, 4133.33}, {201, 1377.78}, {202, 2066.67}, {203, 688.89}};                                   \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] {                                                                                           \
        teste_demo::AplicarSql(                                                                           \
            {std::string("UPDATE RECIBOFERIAS SET DATAFINALFERIAS = DATE '") + k.Fim + "', DATAABONO = " +  \
                 k.Abono + " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 1",                             \
             "UPDATE FERIASEVENTO SET VALOREVENTO = 1 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 1 AND " \
             "CODIGOEVENTO = 200"});                                                                       \
      });                                                                                                 \
      const teste_demo::TSaida s = Calcular(2, 4, "'Funcs=1'");                                           \
      if (k.Recusa != nullptr) {                                                                          \
        EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                         \
        EXPECT_NE((s.Out + s.Err).find(k.Recusa), std::string::npos) << s.Out << s.Err;                   \
        EXPECT_NE((s.Out + s.Err).find("(Empresa: 2, Contrato: 1)"), std::string::npos) << s.Out << s.Err; \
        Ler([&] {                                                                                         \
          const auto ev = teste_demo::EventosFerias(2, 1, "2024-04-02");                                  \
          teste_demo::ConferirEventos(ev, std::vector<std::pair<int, double>>{                            \
                                              {200, 1.00}, {201, 1377.78}, {202, 2066.67}, {203, 688.89}}); \
        });                                                                                               \
        continue;                                                                                         \
      }                                                                                                   \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      teste_demo::ConferirTotais(Resultados(4, "ResultadoFolhaDemo02"), {2, 1}, 8266.67, 581.15, 439.85,    \
                                 7245.67);                                                                \
      Ler([&] { teste_demo::ConferirEventos(teste_demo::EventosFerias(2, 1, "2024-04-02"), pagos); });    \
    }                                                                                                     \
  }

#define CASOS_FOLHA_DEMO_LEI_MEDIA13(Fixture)                                                             \
  /* The variable part of the 13th salary paid in December (Decreto         */                         \
  /* 57.155/1965 art. 2): 1/11 of January to November, where the union      */                         \
  /* gives no months or divisor of its own; the union's rule holds where it */                         \
  /* gives one. 1/7 (2,860.00 + allowance 300.00 by twelfths, 12/12 =       */                         \
  /* 3,160.00; first instalment 1,580.00) with June's 12 h (720 min) of     */                         \
  /* overtime at 150 %, the average at the overtime's own hour (the         */                         \
  /* average of the amounts due; TST Súmula 264: 3,160.00 / 220 =           */                         \
  /* 14.363636 an hour):                                                    */                         \
  /* - the demo's unions (12 months, divisor 12): 60 min, 21.5454... ->     */                         \
  /*   21.55; gross 3,181.55, INSS 275.20, IRRF 10.92, FGTS 128.12, net     */                         \
  /*   1,315.43;                                                            */                         \
  /* - no union rule: 720 / 11 = 65.4545... min, 14.363636 x 65.4545... /   */                         \
  /*   60 x 1.5 = 23.5041... -> 23.50; gross 3,183.50; INSS 228.6792 +      */                         \
  /*   389.62 x 12 % = 46.7544: 275.4336 -> 275.43; IRRF (3,183.50 -        */                         \
  /*   607.20) x 7.5 % = 193.2225 - 182.16 -> 11.06; FGTS 1,603.50 x 8 % =  */                         \
  /*   128.28; net 3,183.50 - 1,580.00 - 275.43 - 11.06 = 1,317.01.         */                         \
  TEST_F(Fixture, TheDecemberAverageOfThe13thIsAnEleventhWhereTheUnionGivesNoRule) {                     \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      double Bruto, INSS, IRRF, FGTS, Liquido, Media;                                                     \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"a regra do sindicato (12 meses, divisor 12)", {}, 3181.55, 275.20, 10.92, 128.12, 1315.43,      \
         21.55},                                                                                          \
        {"sem regra do sindicato: 1/11 de janeiro a novembro",                                            \
         {"UPDATE SINDCONVENCAO SET MESESMEDIAHORAEXT = 0, DIVISORMEDIAHORAEXT = 0, "                     \
          "MAIORESMEDIAHORAEXT = 0"},                                                                     \
         3183.50, 275.43, 11.06, 128.28, 1317.01, 23.50},                                                 \
    };                                                                                                    \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      for (int periodo : {2, 6, 7}) {                                                                     \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
      }                                                                                                   \
      const auto r = Resultados(7);                                                                       \
      auto it = r.find({1, 7});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                        \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL(                                                                        \
            "SELECT V.VALOREVENTO FROM CALCULOEVENTO V WHERE V.CODIGOEMPRESA = 1 AND "                   \
            "V.CODIGOFUNCCONTR = 7 AND V.CODIGOPERCALCULO = 7 AND V.CODIGOEVENTO = 309");                 \
        EXPECT_NEAR(ds->Eof() ? 0.0 : ds->Fields(0)->AsFloat(), k.Media, 0.001);                          \
      });                                                                                                 \
    }                                                                                                     \
  }                                                                                                      \
  /* The 13th salary counts a month with 15 days or more of work (Lei      */                             \
  /* 4.090/1962 art. 1 par. 2; Decreto 57.155/1965 art. 1 sole paragraph): */                             \
  /* an unpaid leave (a suspension, situation kind 08) takes out only a    */                             \
  /* month it leaves below 15 days of work, never the months after it.     */                             \
  /* 1/7's December 13th (3,160.00 a month, event 310 its twelfths), the   */                             \
  /* leave entered with its end date (no eSocial flag):                    */                             \
  /* - none, 01/08 to 05/08, 01/09 to 15/09 (15 days of work left), 20/10  */                             \
  /*   to 14/11 (19 and 16 days left): 12/12, 3,160.00;                    */                             \
  /* - 01/08 to 17/08 (14 days left in August): 11/12, 2,896.67, and so     */                            \
  /*   with TEMPOSERVICO 1 and the twelfth not kept (AVOSUP15DIAS13 0);     */                            \
  /* - 10/10 to 25/11 (9 and 5 days left): 10/12, 2,633.33;                 */                            \
  /* - the eSocial flag 0 or 2 (the expected end is the one sent) with only  */                           \
  /*   the end date entered: the leave ends on it, as above, not open.       */                           \
  /* February of 2025 has 28 days: 13 unpaid days leave 15 of work, 12/12;  */                            \
  /* 14 leave 14, 11/12 (February used to count 29 days and kept it); 15    */                            \
  /* leave 13, 11/12. A 31-day month keeps its twelfth with 16 (15 of work).*/                            \
  /* The months of a sickness benefit leave it too (Lei 8.213/1991 art. 40: */                            \
  /* the INSS pays their share): the demo's situation of the benefit (kind  */                            \
  /* 03) has AVOSUP15DIAS13 '0'; a medical leave from 17/07 (its 15 days    */                            \
  /* paid by the employer, situation 10) and the benefit from 01/08 to      */                            \
  /* 31/10 leave August to October with no day of work: 9/12, 2,370.00 (the */                            \
  /* flag left empty, as the demo had it, kept 12/12).                       */                            \
  TEST_F(Fixture, AnUnpaidLeaveTakesFromThe13thOnlyTheMonthsItLeavesBelow15Days) {                        \
    const auto licenca = [](const char* de, const char* ate, const char* tempoServico, const char* avo) { \
      return std::vector<std::string>{                                                                    \
          "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND DATAAFAST >= DATE "\
          "'2025-01-01'",                                                                                 \
          "DELETE FROM SITUACAO WHERE CODIGOSIT = 8",                                                     \
          std::string("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO, AVOSUP15DIAS13, "\
                      "AFASTAMENTOESOCIAL) VALUES (8, 'Licença não remunerada', '08', '") +               \
              tempoServico + "', " + avo + ", '21')",                                                     \
          std::string("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "\
                      "DATATERMINO, PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 7, DATE '") +              \
              de + "', 1, 8, DATE '" + ate + "', '0', '0', '0')"};                                        \
    };                                                                                                    \
    const auto comIndicador = [](std::vector<std::string> sql, const char* indicador) {                 \
      sql.push_back(std::string("UPDATE AFASTAMENTO SET ENVIARDATATERMINOESOCIAL = '") + indicador +     \
                    "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND DATAAFAST >= DATE '2025-07-01'"); \
      return sql;                                                                                         \
    };                                                                                                    \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      double Avos, Valor;                                                                                 \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"sem licença (a demonstração)", {}, 12, 3160.00},                                                \
        {"5 dias em agosto", licenca("2025-08-01", "2025-08-05", "0", "NULL"), 12, 3160.00},              \
        {"15 dias em setembro", licenca("2025-09-01", "2025-09-15", "0", "NULL"), 12, 3160.00},           \
        {"de 20/10 a 14/11", licenca("2025-10-20", "2025-11-14", "0", "NULL"), 12, 3160.00},              \
        {"17 dias em agosto", licenca("2025-08-01", "2025-08-17", "0", "NULL"), 11, 2896.67},             \
        {"17 dias, conta tempo de serviço", licenca("2025-08-01", "2025-08-17", "1", "'0'"), 11, 2896.67},\
        {"de 10/10 a 25/11", licenca("2025-10-10", "2025-11-25", "0", "NULL"), 10, 2633.33},              \
        {"13 dias em fevereiro", licenca("2025-02-01", "2025-02-13", "0", "NULL"), 12, 3160.00},          \
        {"14 dias em fevereiro", licenca("2025-02-01", "2025-02-14", "0", "NULL"), 11, 2896.67},          \
        {"15 dias em fevereiro", licenca("2025-02-10", "2025-02-24", "0", "NULL"), 11, 2896.67},          \
        {"16 dias em agosto", licenca("2025-08-01", "2025-08-16", "0", "NULL"), 12, 3160.00},             \
        {"auxílio-doença de agosto a outubro",                                                            \
         {"DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7",                       \
          "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
          "DATATERMINO, PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 7, DATE '2025-07-17', 1, 10, DATE "     \
          "'2025-07-31', '0', '0', '0')",                                                                 \
          "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
          "DATATERMINO, PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 7, DATE '2025-08-01', 1, 3, DATE "      \
          "'2025-10-31', '0', '0', '0')"},                                                                \
         9, 2370.00},                                                                                     \
        {"auxílio-doença com a marca vazia",                                                              \
         {"UPDATE SITUACAO SET AVOSUP15DIAS13 = NULL WHERE CODIGOSIT = 3"}, 12, 3160.00},                 \
        {"5 dias, indicador 0", comIndicador(licenca("2025-08-01", "2025-08-05", "0", "NULL"), "0"), 12, 3160.00}, \
        {"17 dias, indicador 2", comIndicador(licenca("2025-08-01", "2025-08-17", "0", "NULL"), "2"), 11,   \
         2896.67},                                                                                        \
    };                                                                                                    \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      for (int periodo : {2, 6, 7}) {                                                                     \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
      }                                                                                                   \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL(                                                                        \
            "SELECT V.REFEREVENTO, V.VALOREVENTO FROM CALCULOEVENTO V WHERE V.CODIGOEMPRESA = 1 AND "     \
            "V.CODIGOFUNCCONTR = 7 AND V.CODIGOPERCALCULO = 7 AND V.CODIGOEVENTO = 310");                 \
        ASSERT_FALSE(ds->Eof());                                                                          \
        EXPECT_NEAR(ds->Fields(0)->AsFloat(), k.Avos, 0.001);                                             \
        EXPECT_NEAR(ds->Fields(1)->AsFloat(), k.Valor, 0.001);                                            \
      });                                                                                                 \
    }                                                                                                     \
  }

#define CASOS_FOLHA_DEMO_LEI_GRATIFICACAO(Fixture)                                                        \
  /* The function allowance the vacation pay holds (CLT art. 142: the pay   */                         \
  /* of the vacation is the remuneration of its days) is paid by the month's */                        \
  /* payroll only for the days the vacation does not cover, as the salary:  */                         \
  /* 1/7 (2,860.00, allowance 300.00): June, no vacation, 300.00; July with  */                        \
  /* 30 days of vacation from 01/07, no day of salary and no allowance;     */                         \
  /* with 15 days (01/07 to 15/07), 15 days of salary 1,430.00 and 150.00.  */                         \
  TEST_F(Fixture, TheAllowanceInTheVacationPayIsNotPaidAgainForTheVacationDays) {                       \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      std::vector<int> Periodos;                                                                          \
      int Periodo;                                                                                        \
      double Salario, Gratificacao;                                                                       \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"junho, sem férias", {}, {2}, 2, 2860.00, 300.00},                                              \
        {"julho, férias do mês inteiro", {}, {4, 5}, 5, 0, 0},                                           \
        {"julho, férias de meio mês",                                                                     \
         {"UPDATE RECIBOFERIAS SET DIASFERIAS = 15, DATAFINALFERIAS = DATE '2025-07-15' WHERE "          \
          "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7",                                                    \
          "UPDATE AFASTAMENTO SET DATATERMINO = DATE '2025-07-15' WHERE CODIGOEMPRESA = 1 AND "           \
          "CODIGOFUNCCONTR = 7 AND CODIGOSIT = 2"},                                                       \
         {4, 5}, 5, 1430.00, 150.00},                                                                     \
    };                                                                                                    \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      for (int periodo : k.Periodos) {                                                                    \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
      }                                                                                                   \
      Ler([&] {                                                                                           \
        std::map<int, double> ev = teste_demo::EventosCalculados(1, 7, k.Periodo);                        \
        EXPECT_NEAR(ev.count(1) ? ev[1] : 0.0, k.Salario, 0.001);                                         \
        EXPECT_NEAR(ev.count(40) ? ev[40] : 0.0, k.Gratificacao, 0.001);                                  \
      });                                                                                                 \
    }                                                                                                     \
  }                                                                                                    \
  /* The fixed function allowance is part of the pay every termination item */                         \
  /* is priced on (CLT art. 457 § 1; the notice at the pay of its days,     */                         \
  /* art. 487 § 1; the vacation, art. 142; the 13th, 1/12 of the            */                         \
  /* remuneration, Lei 4.090/1962 art. 1 § 1), at the hour of the salary    */                         \
  /* and the allowance (TST Súmula 264), as event 20 and the vacation take  */                         \
  /* it. 2/3's termination of 15/08/2025 with an allowance of 300.00:       */                         \
  /* 3,900.00 a month, 17.727272 an hour (3,900.00 / 220 h), 130.00 a day:  */                         \
  /* balance 15 days 1,950.00; notice 30 days 3,900.00; proportional notice */                         \
  /* 24 days 3,120.00; 13th 8/12 2,600.00 and 1/12 on the notice 325.00;    */                         \
  /* vacation 2.5 days 325.00 + one-third 108.33, on the notice 5 days      */                         \
  /* 650.00 + 216.67; gross 13,195.00. INSS of the month on 1,950.00:       */                         \
  /* 113.85 + 432.00 x 9 % = 38.88: 152.73; of the 13th on 2,925.00:        */                         \
  /* 228.6792 + 131.12 x 12 % = 15.7344: 244.4136 -> 244.41; total 397.14;  */                         \
  /* IRRF: 1,342.80 and 2,317.80 exempt; FGTS 8 % of 1,950.00 + 3,900.00 +  */                         \
  /* 3,120.00 + 2,600.00 + 325.00 = 11,895.00: 951.60; net 13,195.00 -      */                         \
  /* 397.14 = 12,797.86. Without the allowance, the demo's: 12,180.00,      */                         \
  /* 359.46, 878.40, 11,820.54.                                             */                         \
  TEST_F(Fixture, TheAllowanceIsPartOfThePayOfEveryTerminationItem) {                                    \
    const teste_demo::TCasoLei casos[] = {                                                                \
        {"sem gratificação (a demonstração)", {}, 12180.00, 359.46, 878.40, 11820.54,                     \
         {{400, 1800.00}, {401, 3600.00}, {408, 2880.00}, {402, 2400.00}, {404, 300.00}, {405, 100.00},   \
          {406, 600.00}, {407, 200.00}}},                                                                 \
        {"gratificação de função fixa de 300,00",                                                         \
         {"INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "    \
          "COMPETFINAL, REFEREVENTO, VALOREVENTO) VALUES (2, 3, 40, 1, DATE '2025-01-01', NULL, 0, 300.00)"}, \
         13195.00, 397.14, 951.60, 12797.86,                                                              \
         {{400, 1950.00}, {401, 3900.00}, {408, 3120.00}, {402, 2600.00}, {404, 325.00}, {405, 108.33},   \
          {406, 650.00}, {407, 216.67}}},                                                                 \
    };                                                                                                    \
    for (const teste_demo::TCasoLei& k : casos) {                                                         \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      const auto r = Resultados(8, "ResultadoFolhaDemo03");                                               \
      auto it = r.find({2, 3});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, 0, 0.001);                                                             \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] { teste_demo::ConferirEventos(teste_demo::EventosRescisao(2, 3), k.Eventos); });            \
    }                                                                                                     \
  }

#define CASOS_FOLHA_DEMO_LEI_GRATIFICACAO_AFASTAMENTO(Fixture)                                              \
  /* The function allowance follows the salary's days on a suspension or    */                              \
  /* interruption without the employer's pay (CLT art. 476: the contract is */                              \
  /* suspended while the INSS pays the benefit; Lei 8.213/1991 art. 60 §3: */                              \
  /* the employer pays the first 15 days of a sick leave): 1/7's June       */                              \
  /* (2,860.00 for 30 days, allowance 300.00):                              */                              \
  /* - a 20-day sick leave from 11/06: 15 days of medical leave (the        */                              \
  /*   employer's, event 3 1,430.00) and 5 of sickness aid; the salary      */                              \
  /*   10 days 953.33, the allowance 300.00 x 25 / 30 = 250.00;             */                              \
  /* - a maternity leave from 16/06: the salary 15 days 1,430.00, the       */                              \
  /*   allowance 300.00 x 15 / 30 = 150.00;                                 */                              \
  /* - an unpaid leave from 21/06 to 30/06: the salary 20 days 1,906.67,    */                              \
  /*   the allowance 300.00 x 20 / 30 = 200.00;                             */                              \
  /* - a 20-day work-accident leave from 11/06 (Lei 8.213/1991 art. 60 §3   */                             \
  /*   as for a sick leave, the accident aid from the 16th day): as the     */                              \
  /*   sick leave, 953.33, 1,430.00 and 250.00;                             */                              \
  /* - military service from 16/06 (CLT art. 472): as the maternity leave,  */                              \
  /*   1,430.00 and 150.00;                                                 */                              \
  /* - a disciplinary suspension from 23/06 to 27/06 (CLT art. 474), taken */                               \
  /*   from the leaves as the company's faults are (CALCULOFALTAS 1): 5     */                              \
  /*   days of 440 minutes, the allowance 300.00 x (1 - 2,200 / 13,200) =   */                              \
  /*   250.00; the salary stays 2,860.00, its days deducted by the fault    */                              \
  /*   event, which the demo has not.                                       */                              \
  TEST_F(Fixture, TheAllowanceFollowsTheSalarysDaysOnALeaveWithoutTheEmployersPay) {                        \
    struct TCaso {                                                                                          \
      const char* Nome;                                                                                     \
      std::vector<std::string> Sql;                                                                         \
      double Salario, LicencaMedica, Gratificacao;                                                          \
    };                                                                                                      \
    const std::string limpar =                                                                              \
        "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND DATAAFAST < DATE "     \
        "'2025-07-01'";                                                                                     \
    const std::string afast =                                                                               \
        "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, " \
        "PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 7, ";                                                   \
    const TCaso casos[] = {                                                                                 \
        {"sem afastamento (a demonstração)", {}, 2860.00, 0, 300.00},                                       \
        {"licença médica de 20 dias: 15 dias da empresa e 5 de auxílio-doença",                             \
         {afast + "DATE '2025-06-11', 1, 10, DATE '2025-06-25', '0', '0', '0')",                            \
          afast + "DATE '2025-06-26', 1, 3, DATE '2025-07-15', '0', '0', '0')"},                            \
         953.33,                                                                                            \
         1430.00,                                                                                           \
         250.00},                                                                                           \
        {"licença-maternidade a partir de 16/06",                                                           \
         {limpar,                                                                                           \
          "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO, AFASTAMENTOESOCIAL) VALUES "   \
          "(6, 'Licença-maternidade', '06', '1', '17')",                                                    \
          afast + "DATE '2025-06-16', 1, 6, DATE '2025-10-13', '0', '0', '0')"},                            \
         1430.00,                                                                                           \
         0,                                                                                                 \
         150.00},                                                                                           \
        {"licença não remunerada de 21/06 a 30/06",                                                         \
         {limpar,                                                                                           \
          "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO, AFASTAMENTOESOCIAL) VALUES "   \
          "(8, 'Licença não remunerada', '08', '0', '21')",                                                 \
          afast + "DATE '2025-06-21', 1, 8, DATE '2025-06-30', '0', '0', '0')"},                            \
         1906.67,                                                                                           \
         0,                                                                                                 \
         200.00},                                                                                           \
        {"acidente de trabalho de 20 dias: 15 dias da empresa e 5 do INSS",                                 \
         {limpar,                                                                                           \
          "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO, AFASTAMENTOESOCIAL) VALUES "   \
          "(4, 'Acidente de trabalho', '04', '1', '01')",                                                   \
          afast + "DATE '2025-06-11', 1, 10, DATE '2025-06-25', '0', '0', '0')",                            \
          afast + "DATE '2025-06-26', 1, 4, DATE '2025-07-15', '0', '0', '0')"},                            \
         953.33,                                                                                            \
         1430.00,                                                                                           \
         250.00},                                                                                           \
        {"serviço militar a partir de 16/06",                                                               \
         {limpar,                                                                                           \
          "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES "                       \
          "(5, 'Serviço militar', '05', '1')",                                                              \
          afast + "DATE '2025-06-16', 1, 5, DATE '2026-06-15', '0', '0', '0')"},                            \
         1430.00,                                                                                           \
         0,                                                                                                 \
         150.00},                                                                                           \
        {"suspensão disciplinar de 23/06 a 27/06",                                                          \
         {limpar,                                                                                           \
          "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES "                       \
          "(27, 'Suspensão disciplinar', '27', '0')",                                                       \
          "UPDATE CFGEMPRESAMOX SET CALCULOFALTAS = 1 WHERE CODIGOEMPRESA = 1",                             \
          afast + "DATE '2025-06-23', 1, 27, DATE '2025-06-27', '0', '0', '0')"},                           \
         2860.00,                                                                                           \
         0,                                                                                                 \
         250.00},                                                                                           \
    };                                                                                                      \
    for (const TCaso& k : casos) {                                                                          \
      SCOPED_TRACE(k.Nome);                                                                                 \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                          \
      const teste_demo::TSaida s = Calcular(1, 2, "'Funcs=7'");                                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
      Ler([&] {                                                                                             \
        std::map<int, double> ev = teste_demo::EventosCalculados(1, 7, 2);                                  \
        EXPECT_NEAR(ev.count(1) ? ev[1] : 0.0, k.Salario, 0.001);                                           \
        EXPECT_NEAR(ev.count(3) ? ev[3] : 0.0, k.LicencaMedica, 0.001);                                     \
        EXPECT_NEAR(ev.count(40) ? ev[40] : 0.0, k.Gratificacao, 0.001);                                    \
      });                                                                                                   \
    }                                                                                                       \
  }

#define CASOS_FOLHA_DEMO_LEI_MATERNIDADE(Fixture)                                                            \
  /* The maternity pay is the whole remuneration (Lei 8.213/1991 art. 72),  */                               \
  /* paid by the employer and deducted from the contributions (§ 1): 1/7's  */                               \
  /* June (2,860.00 and the allowance 300.00 for 30 days), a maternity      */                               \
  /* leave from 10/06 (situation 17): the salary 9 days 858.00, the         */                               \
  /* allowance 300.00 x 9 / 30 = 90.00, the maternity pay (event 35) the 21 */                               \
  /* days at the hour of both, 3,160.00 / 220 x 154 h = 2,212.00. The       */                               \
  /* month's remuneration stays whole: gross 858.00 + 90.00 + 2,212.00 +    */                               \
  /* the overtime 258.55 = 3,418.55, and the INSS, IRRF, FGTS and net of    */                               \
  /* the demo's June (291.16, 20.89, 265.16, 3,002.50, the 8 h of absence   */                               \
  /* 104.00 taken); the employer's INSS base (5041) leaves the maternity    */                               \
  /* pay out: 3,418.55 - 104.00 - 2,212.00 = 1,102.55. Priced at the        */                               \
  /* salary's hour alone the maternity pay would be 2,002.00, 210.00 short. */                               \
  /* The demo's event 35 has no nature nor eSocial incidences: the employer */                               \
  /* step names it and records nothing (the month's debits would leave the  */                               \
  /* 2,212.00 out). Given them (nature 4050, social security 21, the        */                               \
  /* employer's maternity pay, IRRF, FGTS and PIS 11), the month's debits   */                               \
  /* of 1/7: the employee's INSS on the whole 3,314.55 (1082 291.16); the   */                               \
  /* employer's on 1,102.55 alone (STF, RE 576.967: none on maternity pay), */                               \
  /* 1138 20 % = 220.51, 1646 RAT 1 % x FAP 1 = 11.0255 -> 11.02, the third */                               \
  /* parties of FPAS 515 each truncated at the cent: 1170 2.5 % 27.56375 -> */                               \
  /* 27.56, 1176 0.2 % 2.2051 -> 2.20, 1191 1 % 11.02, 1196 1.5 % 16.53825  */                               \
  /* -> 16.53, 1200 0.6 % 6.6153 -> 6.61; the FGTS on the whole, 8 % of     */                               \
  /* 3,314.55 = 265.164 -> 265.16. With 21 among the employer's rules they  */                               \
  /* were charged on 3,314.55 (1138 662.91).                                */                               \
  TEST_F(Fixture, TheMaternityPayIsTheWholeRemunerationOfTheLeaveDays) {                                     \
    const std::string limpar =                                                                               \
        "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND DATAAFAST < DATE "      \
        "'2025-07-01'";                                                                                      \
    const std::string licenca =                                                                              \
        "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "  \
        "PERDEDSR, PERDEFERIAS, PERDE13) VALUES (1, 7, DATE '2025-06-10', 1, 17, DATE '2025-10-07', '0', "   \
        "'0', '0')";                                                                                         \
    Ler([&] { teste_demo::AplicarSql({limpar, licenca}); });                                                 \
    auto linhasPatronais = [&] {                                                                             \
      int n = 0;                                                                                             \
      Ler([&] {                                                                                              \
        for (const char* t : {"CALCULOESOCIAL", "CALCULOENCARGOS"})                                          \
          n += pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t + " WHERE CODIGOEMPRESA = 1")        \
                   ->Fields(0)                                                                               \
                   ->AsInteger();                                                                            \
      });                                                                                                    \
      return n;                                                                                              \
    };                                                                                                       \
    teste_demo::TSaida s = Calcular(1, 2, "'Funcs=7'");                                                      \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Erro] O evento 35 (Salário-Maternidade) tem valor calculado em 06/2025 na(s) "    \
                         "empresa(s) 1 e o cadastro dele (EVENTO) não tem a natureza da rubrica "            \
                         "(CODIGOEVENTOESOCIAL), a incidência da contribuição previdenciária (INCIDESOCIALCP), " \
                         "a do FGTS (INCIDESOCIALFGTS) e a do PIS/PASEP (CODINCPISPASEP) do eSocial"),       \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    EXPECT_EQ(s.Out.find("Cálculo Patronal eSocial Concluído"), std::string::npos) << s.Out;                 \
    EXPECT_EQ(linhasPatronais(), 0);                                                                         \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql({"UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 4050, INCIDESOCIALCP = 21, "          \
                              "INCIDESOCIALIRRF = 11, INCIDESOCIALFGTS = 11, CODINCPISPASEP = '11', "        \
                              "TETOREMUN = 'S' WHERE CODIGOEVENTO = 35"});                                   \
    });                                                                                                      \
    s = Calcular(1, 2, "'Funcs=7'");                                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("Cálculo Patronal eSocial Concluído: 06/2025, empresa(s) 1"), std::string::npos) << s.Out; \
    const auto r = Resultados(2);                                                                            \
    auto it = r.find({1, 7});                                                                                \
    ASSERT_NE(it, r.end());                                                                                  \
    EXPECT_NEAR(it->second.Bruto, 3418.55, 0.001);                                                           \
    EXPECT_NEAR(it->second.INSS, 291.16, 0.001);                                                             \
    EXPECT_NEAR(it->second.IRRF, 20.89, 0.001);                                                              \
    EXPECT_NEAR(it->second.FGTS, 265.16, 0.001);                                                             \
    EXPECT_NEAR(it->second.Liquido, 3002.50, 0.001);                                                         \
    Ler([&] {                                                                                                \
      const auto ev = teste_demo::EventosCalculados(1, 7, 2);                                                \
      const std::pair<int, double> esperados[] = {                                                           \
          {1, 858.00}, {40, 90.00}, {35, 2212.00}, {20, 258.55}, {5041, 1102.55}};                           \
      teste_demo::ConferirEventos(ev, esperados);                                                            \
    });                                                                                                      \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes");                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    Ler([] {                                                                                                 \
      std::map<int, std::pair<double, double>> debitos;                                                      \
      auto ds = pl::ExecutarSQL("SELECT CODIGOIMPOSTO, SUM(BASECALCULO), SUM(VALORDEBITO) FROM DEBITOFEDERAL " \
                                "WHERE CODIGOEMPRESA = 1 AND DATALCTOCTR = DATE '2025-06-01' AND "           \
                                "CHAVEORIGEM = 'MOX-DCTFWEB' GROUP BY CODIGOIMPOSTO");                       \
      for (ds->First(); !ds->Eof(); ds->Next())                                                              \
        debitos[ds->Fields(0)->AsInteger()] = {ds->Fields(1)->AsFloat(), ds->Fields(2)->AsFloat()};          \
      const struct {                                                                                         \
        int Imposto;                                                                                         \
        double Base, Valor;                                                                                  \
      } esperados[] = {{1082, 3314.55, 291.16}, {1138, 1102.55, 220.51}, {1646, 1102.55, 11.02},             \
                       {1170, 1102.55, 27.56},  {1176, 1102.55, 2.20},   {1191, 1102.55, 11.02},             \
                       {1196, 1102.55, 16.53},  {1200, 1102.55, 6.61}};                                      \
      EXPECT_EQ(debitos.size(), std::size(esperados));                                                       \
      for (const auto& e : esperados) {                                                                      \
        SCOPED_TRACE(e.Imposto);                                                                             \
        ASSERT_EQ(debitos.count(e.Imposto), 1u);                                                             \
        EXPECT_NEAR(debitos.at(e.Imposto).first, e.Base, 0.001);                                             \
        EXPECT_NEAR(debitos.at(e.Imposto).second, e.Valor, 0.001);                                           \
      }                                                                                                      \
      auto f = pl::ExecutarSQL("SELECT SUM(BASECALCULO), SUM(VALORDEVIDO) FROM DEBITOFGTSFUNC WHERE "        \
                               "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND TIPOFGTS = 6 AND DATALCTOCTR = " \
                               "DATE '2025-06-01'");                                                         \
      EXPECT_NEAR(f->Fields(0)->AsFloat(), 3314.55, 0.001);                                                  \
      EXPECT_NEAR(f->Fields(1)->AsFloat(), 265.16, 0.001);                                                   \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  /* A database made by an earlier version keeps the charge rules it was      */                             \
  /* made with: the last one's monthly rules with the maternity pay (21, 22)  */                             \
  /* among the employer's and its annual ones with 22, an older one's monthly */                             \
  /* '11;13;21' and no annual rule. The update page's statements, run in one  */                             \
  /* transaction, leave the rules a new database has (the demo's), and run    */                             \
  /* again change nothing.                                                    */                             \
  TEST_F(Fixture, TheUpdatePagesStatementsGiveAnEarlierDatabaseTheNewRules) {                                \
    const std::vector<std::string> comandos = teste_demo::ComandosRegrasDaPagina();                          \
    ASSERT_EQ(comandos.size(), 4u);                                                                          \
    std::string novas;                                                                                       \
    Ler([&] { novas = teste_demo::RegrasEncargos(); });                                                      \
    ASSERT_EQ(novas.find("21;22"), std::string::npos) << novas;                                              \
    const struct {                                                                                           \
      const char* Nome;                                                                                      \
      std::vector<std::string> Antes;                                                                        \
    } casos[] = {                                                                                            \
        {"a versão anterior",                                                                                \
         {"UPDATE REGRAENCARGOESOCIAL SET INCIDESOCIALSOMA = '11;12;13;14;21;22' WHERE INDAPURACAO = 1 AND " \
          "CODIGOIMPOSTO <> 1082",                                                                           \
          "UPDATE REGRAENCARGOESOCIAL SET INCIDESOCIALSOMA = '12;14;22' WHERE INDAPURACAO = 2 AND "          \
          "CODIGOIMPOSTO <> 1082"}},                                                                         \
        {"uma versão mais antiga",                                                                           \
         {"DELETE FROM REGRAENCARGOESOCIAL WHERE INDAPURACAO = 2",                                           \
          "UPDATE REGRAENCARGOESOCIAL SET INCIDESOCIALSOMA = '11;13;21' WHERE CODIGOIMPOSTO <> 1082"}},      \
        /* Its 1082 summed the month's INSS withheld (31) alone: a termination's */                         \
        /* 13th (32) was out of each termination month's 1082 (company 2's       */                         \
        /* 08/2025: 217.98 declared where 543.21 is due, 105.00 + 220.23 short). */                         \
        {"um banco ainda mais antigo, o 1082 só com a incidência 31",                                        \
         {"DELETE FROM REGRAENCARGOESOCIAL WHERE INDAPURACAO = 2",                                           \
          "UPDATE REGRAENCARGOESOCIAL SET INCIDESOCIALSOMA = '11;13;21' WHERE CODIGOIMPOSTO <> 1082",        \
          "UPDATE REGRAENCARGOESOCIAL SET INCIDESOCIALSOMA = '31' WHERE CODIGOIMPOSTO = 1082"}},             \
    };                                                                                                       \
    for (const auto& k : casos) {                                                                            \
      SCOPED_TRACE(k.Nome);                                                                                  \
      Ler([&] {                                                                                              \
        teste_demo::AplicarSql(k.Antes);                                                                     \
        EXPECT_NE(teste_demo::RegrasEncargos(), novas);                                                      \
        for (int vez = 0; vez < 2; ++vez) {                                                                  \
          teste_demo::AplicarSql(comandos);                                                                  \
          EXPECT_EQ(teste_demo::RegrasEncargos(), novas) << vez;                                             \
        }                                                                                                    \
      });                                                                                                    \
    }                                                                                                        \
  }                                                                                                          \

#define CASOS_FOLHA_DEMO_LEI_JUSTACAUSA(Fixture)                                                             \
  /* A dismissal for just cause gives no indemnified notice (CLT art. 487), */                               \
  /* no FGTS fine (Lei 8.036/1990 art. 18 par. 1), no proportional 13th     */                               \
  /* (Lei 4.090/1962 art. 3) and no proportional vacation (TST Súmula 171), */                              \
  /* but what the cause's own columns give (AVISOPREVINDEN2 for 2/3's year  */                               \
  /* and more, PERCMULTAFGTS). The amounts come from the termination's      */                               \
  /* entry, so 2/3's termination, its cause turned into one of just cause   */                               \
  /* with the entry left as it is, still pays them (401 3,600.00, 408       */                               \
  /* 2,880.00, 823 7,551.36, 404 300.00) and the notice tree warns once,   */                                \
  /* naming every item the cause does not give; the entry's flags off, no  */                                \
  /* warning.                                                               */                               \
  TEST_F(Fixture, ADismissalForJustCauseNamesEveryItemItsCauseDoesNotGive) {                                 \
    const char* titulo = "Rescisão por justa causa";                                                         \
    const std::string justa =                                                                                \
        "UPDATE CAUSADEMISSAO SET JUSTACAUSA = '1', PERCMULTAFGTS = 0 WHERE CODIGOCAUSA = 2";                \
    struct TCaso {                                                                                           \
      const char* Nome;                                                                                      \
      std::vector<std::string> Sql;                                                                          \
      const char* Verbas; /* "" no warning */                                                                \
      double Aviso, Multa, FeriasProp;                                                                       \
    };                                                                                                       \
    const TCaso casos[] = {                                                                                  \
        {"dispensa sem justa causa (a demonstração)", {}, "", 3600.00, 7551.36, 300.00},                     \
        {"justa causa, a rescisão paga aviso, multa, 13º e férias",                                          \
         {justa},                                                                                            \
         "rescisão paga: aviso prévio indenizado (30 dias), aviso prévio proporcional (24 dias), "        \
         "multa de 40% do FGTS, 13º salário proporcional, 13º salário sobre o aviso prévio, "           \
         "férias proporcionais. Confira",                                                                    \
         3600.00,                                                                                            \
         7551.36,                                                                                            \
         300.00},                                                                                            \
        {"justa causa cuja causa dá o aviso de um ano ou mais e 20% de multa",                               \
         {"UPDATE CAUSADEMISSAO SET AVISOPREVINDEN1 = '0', AVISOPREVINDEN2 = '1', "                          \
          "PERCMULTAFGTS = 20 WHERE CODIGOCAUSA = 2"},                                                       \
         "rescisão paga: multa de 40% do FGTS (a causa dá 20%), 13º salário proporcional, "              \
         "13º salário sobre o aviso prévio, férias proporcionais. Confira",                                  \
         3600.00,                                                                                            \
         7551.36,                                                                                            \
         300.00},                                                                                            \
        {"justa causa, a rescisão só com o 13º",                                                             \
         {justa, "UPDATE CAUSADEMISSAO SET AVISOPREVINDEN2 = '0' WHERE CODIGOCAUSA = 2",                     \
          "UPDATE RESCISAO SET DIASAVISOPREVIO = 0, AVISOPREVIOPROP = '0', DIASAVISOPREVIOPROP = 0, "        \
          "PERCMULTAFGTS = 0, PAGAFERIASPROPMENOSANO = '0', PAGAFERIASPROPMAISANO = '0', "                   \
          "PAGA13AVISOMENOSANO = '0', PAGA13AVISOMAISANO = '0' "                                             \
          "WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},                                                \
         "rescisão paga: 13º salário proporcional. Confira",                                                 \
         0,                                                                                                  \
         0,                                                                                                  \
         0},                                                                                                 \
        {"justa causa, a rescisão sem as verbas",                                                            \
         {"UPDATE RESCISAO SET PAGA13MENOSANO = '0', PAGA13MAISANO = '0' "                                   \
          "WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},                                                \
         "",                                                                                                 \
         0,                                                                                                  \
         0,                                                                                                  \
         0},                                                                                                 \
    };                                                                                                       \
    for (const TCaso& k : casos) {                                                                           \
      SCOPED_TRACE(k.Nome);                                                                                  \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                           \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                              \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      const std::string saida = s.Out + s.Err;                                                               \
      const bool aviso = *k.Verbas != '\0';                                                                  \
      EXPECT_EQ(saida.find(titulo) != std::string::npos, aviso) << saida;                                    \
      if (aviso) {                                                                                           \
        const std::size_t primeiro = saida.find(k.Verbas);                                                   \
        EXPECT_NE(primeiro, std::string::npos) << saida;                                                     \
        EXPECT_EQ(saida.find("Confira a rescisão", saida.find("Confira a rescisão") + 1), std::string::npos) \
            << "um aviso por contrato\n"                                                                     \
            << saida;                                                                                        \
      }                                                                                                      \
      Ler([&] {                                                                                              \
        const auto ev = teste_demo::EventosRescisao(2, 3);                                                   \
        const std::pair<int, double> esperados[] = {{401, k.Aviso}, {823, k.Multa}, {404, k.FeriasProp}};    \
        teste_demo::ConferirEventos(ev, esperados);                                                          \
      });                                                                                                    \
    }                                                                                                        \
  }                                                                                                          \
  /* The cause's notice column by the contract's age: AVISOPREVINDEN1 under */                               \
  /* a year, AVISOPREVINDEN2 from the first anniversary on, the day itself */                               \
  /* a year complete. 2/3's cause of just cause giving the notice under a  */                               \
  /* year only, its dismissal on 15/08/2025 with the admission moved to    */                               \
  /* 15/08/2024 (the anniversary: the notice the entry pays is not given,  */                               \
  /* the warning names it) and to 16/08/2024 (the day before: the cause    */                               \
  /* gives it, the warning names the 13th and the vacation only).          */                                \
  TEST_F(Fixture, TheJustCauseNoticeColumnTurnsOnTheFirstAnniversary) {                                      \
    const struct {                                                                                           \
      const char* Admissao;                                                                                  \
      bool NomeiaAviso;                                                                                      \
    } casos[] = {{"2024-08-15", true}, {"2024-08-16", false}};                                               \
    for (const auto& k : casos) {                                                                            \
      SCOPED_TRACE(k.Admissao);                                                                              \
      Ler([&] {                                                                                              \
        teste_demo::AplicarSql(                                                                              \
            {"UPDATE CAUSADEMISSAO SET JUSTACAUSA = '1', AVISOPREVINDEN1 = '1', AVISOPREVINDEN2 = '0', "     \
             "PERCMULTAFGTS = 40 WHERE CODIGOCAUSA = 2",                                                     \
             std::string("UPDATE FUNCCONTRATO SET DATAADM = DATE '") + k.Admissao +                          \
                 "' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"});                                      \
      });                                                                                                    \
      const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                              \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      const std::string saida = s.Out + s.Err;                                                               \
      ASSERT_NE(saida.find("Rescisão por justa causa"), std::string::npos) << saida;                         \
      EXPECT_NE(saida.find("13º salário proporcional"), std::string::npos) << saida;                         \
      EXPECT_EQ(saida.find("aviso prévio indenizado (30 dias)") != std::string::npos, k.NomeiaAviso) << saida;\
    }                                                                                                        \
  }

#define CASOS_FOLHA_DEMO_LEI_DSR(Fixture)                                                                 \
  /* The weekly rest on habitual overtime (Lei 605/1949 art. 7 a; TST       */                         \
  /* Súmula 172), event 21 added to the monthly payroll: 1/7's June        */                         \
  /* overtime, 12 h = 258.55 (at the hour of the salary and the allowance,  */                         \
  /* TST Súmula 264), over the month's 24 working days and paid on its 6    */                         \
  /* rest days (5 Sundays and the holiday of 19/06): 258.55 / 24 x 6 =     */                         \
  /* 64.6375 -> 64.64, its reference the hours with their 50 %, 1,080 /    */                         \
  /* 10,560 x 2,640 = 270 minutes. Gross 3,418.55 + 64.64 = 3,483.19;      */                         \
  /* bases 3,379.19: INSS 228.6792 + 585.31 x 12 % = 70.2372: 298.9164 ->  */                         \
  /* 298.92; IRRF (3,379.19 - 607.20 = 2,771.99) x 7.5 % = 207.899 -       */                         \
  /* 182.16 -> 25.74; FGTS 270.3352 -> 270.34; net 3,483.19 - 104.00 -     */                         \
  /* 298.92 - 25.74 = 3,054.53. Without it, the demo's June: 3,418.55,     */                         \
  /* 291.16, 20.89, 265.16, 3,002.50.                                        */                         \
  TEST_F(Fixture, TheWeeklyRestOnOvertimeIsPaidOnTheMonthsRestDays) {                                   \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      double Bruto, INSS, IRRF, FGTS, Liquido, Dsr;                                                       \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"sem o evento (a demonstração)", {}, 3418.55, 291.16, 20.89, 265.16, 3002.50, 0},               \
        {"com o DSR sobre horas extras",                                                                  \
         {"INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (21, 1)"},                   \
         3483.19, 298.92, 25.74, 270.34, 3054.53, 64.64},                                                 \
    };                                                                                                    \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      const teste_demo::TSaida s = Calcular(1, 2, "'Funcs=7'");                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      const auto r = Resultados(2);                                                                       \
      auto it = r.find({1, 7});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                        \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL("SELECT VALOREVENTO, REFEREVENTO FROM CALCULOEVENTO WHERE "             \
                                  "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 2 "   \
                                  "AND CODIGOEVENTO = 21");                                               \
        EXPECT_NEAR(ds->Eof() ? 0.0 : ds->Fields(0)->AsFloat(), k.Dsr, 0.001);                            \
        EXPECT_NEAR(ds->Eof() ? 0.0 : ds->Fields(1)->AsFloat(), k.Dsr > 0 ? 270 : 0, 0.001);              \
      });                                                                                                 \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* The same rest by each month's own calendar: the overtime over the     */                         \
  /* month's working days, paid on its Sundays and holidays (a February    */                         \
  /* has fewer working days than a 31-day month; the 220 h of the monthly  */                         \
  /* workload are no calendar). 1/7's 12 h of overtime in a new period,    */                         \
  /* 258.55 and 1,080 minutes with their 50 % as in June:                  */                         \
  /* - 08/2025, 31 days, 5 Sundays, no holiday: 26 working days; 258.55 /  */                         \
  /*   26 x 5 = 49.7211 -> 49.72, 1,080 / 26 x 5 = 207.69 -> 207 minutes;  */                         \
  /*   gross 3,160.00 + 258.55 + 49.72 = 3,468.27; INSS 228.6792 + 674.39 */                         \
  /*   x 12 % = 80.9268: 309.606 -> 309.61; IRRF (3,468.27 - 607.20 =     */                         \
  /*   2,861.07) x 15 % = 429.1605 - 394.16 -> 35.00; net 3,123.66 (by    */                         \
  /*   220 h it was 258.55 / 11,000 x 2,200 = 51.71);                      */                         \
  /* - 02/2026, 28 days, 4 Sundays: 24 working days; 258.55 / 24 x 4 =     */                         \
  /*   43.0916 -> 43.09, 1,080 / 24 x 4 = 180 minutes; gross 3,461.64;    */                         \
  /*   INSS of 2026 121.575 + 115.3656 + 558.80 x 12 % = 67.056: 303.9966 */                         \
  /*   -> 304.00; IRRF 0 (the 2026 reduction up to 5,000.00); net         */                         \
  /*   3,157.64 (by 220 h it was 258.55 / 11,440 x 1,760 = 39.78).         */                         \
  TEST_F(Fixture, TheWeeklyRestOnOvertimeTakesTheMonthsOwnDays) {                                       \
    struct TCaso {                                                                                        \
      const char* Compet;                                                                                 \
      double Dsr, Referencia, Bruto, INSS, IRRF, Liquido;                                                 \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"08/2025", 49.72, 207, 3468.27, 309.61, 35.00, 3123.66},                                         \
        {"02/2026", 43.09, 180, 3461.64, 304.00, 0.00, 3157.64},                                          \
    };                                                                                                    \
    Ler([&] {                                                                                             \
      teste_demo::AplicarSql({"INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (21, 1)"}); \
    });                                                                                                   \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Compet);                                                                             \
      teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +  \
                                   " pCodigoTipoCalc=1 pCompetencia=" + k.Compet + " pEmpresas=1");       \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      const std::string mes = std::string(k.Compet).substr(0, 2), ano = std::string(k.Compet).substr(3);  \
      int periodo = 0;                                                                                    \
      Ler([&] {                                                                                           \
        periodo = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 "  \
                                  "AND CODIGOTIPOCALC = 1 AND COMPET = DATE '" + ano + "-" + mes + "-01'") \
                      ->Fields(0)                                                                         \
                      ->AsInteger();                                                                      \
        teste_demo::AplicarSql({"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, "            \
                                "CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO) VALUES (1, 7, " + \
                                std::to_string(periodo) + ", 20, 1, 720, 0)"});                           \
      });                                                                                                 \
      s = Calcular(1, periodo, "'Funcs=7'");                                                              \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      teste_demo::ConferirTotais(Resultados(periodo), {1, 7}, k.Bruto, k.INSS, k.IRRF, k.Liquido);        \
      Ler([&] {                                                                                           \
        const auto [valor, referencia] = teste_demo::ValorEReferencia(1, 7, periodo, 21);                 \
        EXPECT_NEAR(valor, k.Dsr, 0.001);                                                                 \
        EXPECT_NEAR(referencia, k.Referencia, 0.001);                                                     \
      });                                                                                                 \
    }                                                                                                     \
  }

#define CASOS_FOLHA_DEMO_LEI_REVISAO13(Fixture)                                                           \
  /* The revision of the 13th's average with December's variable pay        */                         \
  /* (Decreto 57.155/1965 art. 2 sole paragraph: by 10 January, 1/12 of the */                         \
  /* year, the difference paid or compensated): December's payroll of 1/7,  */                         \
  /* paid on 06/01/2026, values the 13th's overtime average again over      */                         \
  /* January to December and pays (311) or discounts (321) the difference   */                         \
  /* to what the 13th paid (21.55 with the unions' 12 months, 23.50 by the  */                         \
  /* decree's 1/11: the December average's cases), the 13th's INSS on the   */                         \
  /* whole 13th less what it withheld, no IRRF (2026's reduction), FGTS     */                         \
  /* with the month's. The averages at the overtime's own hour, the         */                         \
  /* salary's and the allowance's (TST Súmula 264): 3,160.00 / 220 x 1.5 =  */                         \
  /* 21.545454 an hour of overtime. December's month: 2,860.00 + 300.00 (+  */                         \
  /* 4 h at 150 %: 86.1818 -> 86.18: 3,246.18, INSS 228.6792 + 452.30 x     */                         \
  /* 12 % = 54.276: 282.96; without them 3,160.00, INSS 272.61).            */                         \
  /* - unions, no December overtime: 720 / 12 = 60 min, 21.55 as paid;      */                         \
  /* - unions, 4 h: (720 + 240) / 12 = 80 min, 28.7272 -> 28.73, + 7.18;    */                         \
  /*   the 13th 3,188.73, INSS 228.6792 + 394.85 x 12 % = 47.382: 276.06,   */                         \
  /*   less 275.20 = 0.86; gross 3,253.36, INSS 283.82, FGTS 3,253.36 x     */                         \
  /*   8 % = 260.2688 -> 260.27, net 2,969.54;                              */                         \
  /* - no union rule, 4 h: 28.73 - 23.50 = 5.23; INSS 276.06 - 275.43 =     */                         \
  /*   0.63 (a difference of doubles a hair under the cent: cut, it must    */                         \
  /*   stay 0.63); gross 3,251.41, INSS 283.59, FGTS 260.1128 -> 260.11,    */                         \
  /*   net 2,967.82;                                                        */                         \
  /* - no union rule, 6 h: the month 3,160.00 + 129.27 (129.2727) =         */                         \
  /*   3,289.27, INSS 228.6792 + 495.39 x 12 % = 59.4468: 288.13; the       */                         \
  /*   13th's average (event 309): (720 + 360) / 12 = 90 min, 32.3181 ->    */                         \
  /*   32.32, - 23.50 = 8.82; the 13th 3,192.32, INSS 228.6792 + 398.44 x   */                         \
  /*   12 % = 47.8128: 276.49, less 275.43 = 1.06; gross 3,298.09, INSS     */                         \
  /*   289.19, FGTS 263.8472 -> 263.85, net 3,008.90;                       */                         \
  /* - no union rule, no December overtime: 21.55 - 23.50: 1.95             */                         \
  /*   discounted; the 13th's INSS is on the 13th as finally due (Decreto   */                         \
  /*   3.048/1999 art. 214 § 6): on 3,181.55, 275.20, less the 275.43 it    */                         \
  /*   withheld, so 0.23 paid back (962); FGTS 3,158.05 x 8 % = 252.644 ->  */                         \
  /*   252.64; gross 3,160.23, net 3,160.23 - 272.61 - 1.95 = 2,885.67.     */                         \
  TEST_F(Fixture, DecembersPayrollRevisesThe13thAverageWithDecembersOvertime) {                          \
    struct TCaso {                                                                                        \
      const char* Nome;                                                                                   \
      std::vector<std::string> Sql;                                                                       \
      double Bruto, INSS, FGTS, Liquido, Diferenca, Desconto, INSS13, Devolucao13 = 0;                    \
    };                                                                                                    \
    const TCaso casos[] = {                                                                               \
        {"regra do sindicato, sem horas extras em dezembro",                                              \
         {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "         \
          "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 14, 1, "       \
          "DATE '2025-12-01', DATE '2025-12-01', DATE '2025-12-31', DATE '2026-01-06', 1, '0')"},         \
         3160.00, 272.61, 252.80, 2887.39, 0, 0, 0},                                                      \
        {"regra do sindicato, 4 horas extras em dezembro",                                                \
         {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "  \
          "SEQ, REFEREVENTO, VALOREVENTO) VALUES (1, 7, 14, 20, 1, 240, 0)"},                             \
         3253.36, 283.82, 260.27, 2969.54, 7.18, 0, 0.86},                                                \
        {"sem regra do sindicato (1/11, revisto a 1/12), 4 horas extras em dezembro: o INSS do 13º de "   \
         "0,63",                                                                                          \
         {"UPDATE SINDCONVENCAO SET MESESMEDIAHORAEXT = 0, DIVISORMEDIAHORAEXT = 0, "                     \
          "MAIORESMEDIAHORAEXT = 0"},                                                                     \
         3251.41, 283.59, 260.11, 2967.82, 5.23, 0, 0.63},                                                \
        {"sem regra do sindicato, 6 horas extras em dezembro",                                            \
         {"UPDATE EVENTOVARIAVEL SET REFEREVENTO = 360 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 "  \
          "AND CODIGOPERCALCULO = 14 AND CODIGOEVENTO = 20"},                                             \
         3298.09, 289.19, 263.85, 3008.90, 8.82, 0, 1.06},                                                \
        {"sem regra do sindicato, sem horas extras em dezembro: a diferença descontada",                 \
         {"DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 14"},                \
         3160.23, 272.61, 252.64, 2885.67, 0, 1.95, 0, 0.23},                                             \
    };                                                                                                    \
    for (const TCaso& k : casos) {                                                                        \
      SCOPED_TRACE(k.Nome);                                                                               \
      Ler([&] { teste_demo::AplicarSql(k.Sql); });                                                        \
      for (int periodo : {2, 6, 7, 14}) {                                                                 \
        const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=7'");                                   \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                         \
      }                                                                                                   \
      const auto r = Resultados(14);                                                                      \
      auto it = r.find({1, 7});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, 0, 0.001);                                                             \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
      Ler([&] {                                                                                           \
        std::map<int, double> ev = teste_demo::EventosCalculados(1, 7, 14);                               \
        const std::pair<int, double> esperados[] = {{311, k.Diferenca}, {321, k.Desconto}, {802, k.INSS13}, {962, k.Devolucao13}}; \
        teste_demo::ConferirEventos(ev, esperados);                                                       \
      });                                                                                                 \
    }                                                                                                     \
  }

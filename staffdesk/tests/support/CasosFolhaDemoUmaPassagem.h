#pragma once
// A correction is a second pass: after it, the stored results equal what one
// pass on a fresh copy of the corrected data leaves, in every month and
// table it touches. One table of sources (a monthly payroll beside a
// vacation, a vacation receipt, a termination, the 13th) by correction
// (calculated again with nothing changed, an input changed, dates moved
// inside the month, moved to another month, withdrawn): copy B takes the
// corrected data and one pass; copy A the first pass, the correction and
// the clerk's road (the periods the notices name, in their order); every
// row of the company's result tables must be the same in both, the run
// stamps and the numbering drawn anew masked. Included by the Firebird and
// PostgreSQL programs after CasosFolhaDemoCorrecoes.h.
#include <set>
#include <string>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoCorrecoes.h"

namespace teste_demo {

// Every row of the company's result tables, column by column, without what
// each run draws anew (sequences, keys of debits, who and when).
inline std::multiset<std::string> FotografiaDaEmpresa(int empresa) {
  static const char* const kTabelas[] = {
      "CALCULOEVENTO",   "FUNCPERCALCULO",         "IMPOSTOCALCULO",          "IRRFFOLHA",        "DEBITOFOLHA",
      "FERIASEVENTO",    "FERIASEVDCTO",           "HISTCALCULOMENSAL",       "MEMORIACALCULO",   "CALCULOEVENTODIF",
      "RESCISAOEVENTO",  "RESCISAORATEIO",         "CALCULOESOCIAL",          "CALCULOENCARGOS",  "CAGEDREMUN",
      "CALCULOPENSAO",   "CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS", "ADTOFERIAS",       "VALE"};
  static const std::set<std::string> kSorteados = {"SEQ",        "CODIGOUSUARIO",    "SEQCALCULO",
                                                   "IDFPC",      "CHAVEDEBITOFOLHA", "CHAVEDEBITO",
                                                   "CHAVEDEBITOGPS", "GEROUTRANSACAOESOCIAL1200",
                                                   "GEROUTRANSACAOESOCIAL1210"};
  std::multiset<std::string> r;
  for (const char* tabela : kTabelas) {
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = " +
                              std::to_string(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string linha = tabela;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string nome = ds->Fields(i)->FieldName();
        if (kSorteados.count(nome) != 0 || nome.rfind("DATAHORA", 0) == 0) continue;
        linha += " " + nome + "=" + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      }
      r.insert(linha);
    }
  }
  return r;
}

// One calculation of a road: the period of a kind and competence ("MM/AAAA")
// of the case's company, with the screen's other items.
struct TPassoCalculo {
  int Tipo;
  const char* Competencia;
  std::string Itens;
};

struct TCasoUmaPassagem {
  const char* Nome;
  int Empresa;
  std::vector<std::string> Dados;                 // both copies, first
  std::vector<std::pair<int, const char*>> Novos;  // periods created in both, in this order
  std::vector<TPassoCalculo> Primeira;             // copy A before the correction
  std::vector<std::string> Correcao;
  std::vector<TPassoCalculo> Segunda;  // copy A after it: the clerk's road
  std::vector<std::string> Nomeia;     // what the road's notices must say
  std::vector<TPassoCalculo> Uma;      // copy B, after the data and the correction
  // Copy B before the correction: what was paid before it was known (the
  // 13th's advance before a dismissal was entered).
  std::vector<TPassoCalculo> UmaAntes = {};
  // Copy A after the first pass: rows as an earlier version recorded them.
  std::vector<std::string> Legado = {};
};

// The period of the company of a kind and competence "MM/AAAA".
inline int PeriodoDoTipo(int empresa, int tipo, const std::string& competencia) {
  auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = " +
                            std::to_string(empresa) + " AND CODIGOTIPOCALC = " + std::to_string(tipo) +
                            " AND COMPET = DATE '" + competencia.substr(3) + "-" + competencia.substr(0, 2) +
                            "-01' ORDER BY CODIGOPERCALCULO");
  return ds->Eof() ? 0 : ds->Fields(0)->AsInteger();
}

// 1/2 at 5,600.00 on vacation from 16/03 to 14/04/2026 (paid 13/03), and
// the periods its months calculate: the vacation of 03/2026 (13), March's
// and April's payrolls (14, 15) and the vacation of 04/2026 (16).
inline std::vector<std::string> FeriasDeMarco() {
  std::vector<std::string> r = {
      "UPDATE FUNCSALARIO SET VALORSAL = 5600 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"};
  for (const std::string& s : ReciboFerias(2, "2024-06-15", "2026-03-16", "2026-04-14", 30, "2026-03-13"))
    r.push_back(s);
  return r;
}

// The receipt and its leave of 1/2 moved to other dates.
inline std::vector<std::string> MoverRecibo12(const char* inicio, const char* fim, const char* pagamento) {
  const std::string doRecibo = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2";
  return {"UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '" + std::string(inicio) + "', DATAFINALFERIAS = DATE '" +
              fim + "', DATAPGTO = DATE '" + pagamento + "'" + doRecibo,
          "UPDATE AFASTAMENTO SET DATAAFAST = DATE '" + std::string(inicio) + "', DATATERMINO = DATE '" + fim + "'" +
              doRecibo + " AND CODIGOSIT = 2"};
}

// 2/4 (12,000.00, admitted 07/01/2008) dismissed without cause on
// 10/12/2025, paid 19/12: indemnified notice of 30 + 51 days, the 13th's
// twelfth of the notice, the FGTS fine.
inline std::vector<std::string> Desligamento24() {
  return {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
          "DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, "
          "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, "
          "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, "
          "AVISOPROPFERIAS) VALUES (2, 4, 0, DATE '2025-12-10', DATE '2025-12-19', 1, 10, 0, 0, 30, DATE "
          "'2025-12-10', 40, 50000.00, '0', '0', '0', '1', '1', '1', '1', 2, '1', 51, 1, 0)",
          "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
          "CODIGOCAUSA, SEQ, DATARESC) VALUES (2, 4, 0, 2, DATE '2025-12-10', 2, 1, DATE '2025-12-10')",
          "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-10' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4"};
}

inline std::vector<TCasoUmaPassagem> CasosUmaPassagem() {
  const std::vector<std::pair<int, const char*>> mesesDeMarco = {
      {50, "03/2026"}, {1, "03/2026"}, {1, "04/2026"}, {50, "04/2026"}};
  const TPassoCalculo feriasMarco{50, "03/2026", "Funcs=2"}, feriasAbril{50, "04/2026", "Funcs=2"},
      marco{1, "03/2026", "Funcs=2"}, abril{1, "04/2026", "Funcs=2"};
  // 2/3 at 12,000.00, so that its termination of 15/08/2025 withholds IRRF;
  // August's payroll of company 2 (13) and September's termination period (14).
  const std::vector<std::string> rescisao = {
      "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::vector<std::pair<int, const char*>> mesesDaRescisao = {{1, "08/2025"}, {60, "09/2025"}};
  const TPassoCalculo rescisaoAgosto{60, "08/2025", "Funcs=3"}, agosto{1, "08/2025", "Funcs=3"},
      rescisaoSetembro{60, "09/2025", "Funcs=3"};
  std::vector<std::string> salarioRecibo = {
      "UPDATE FUNCSALARIO SET VALORSAL = 6000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"};
  std::vector<std::string> retirado = {
      "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOSIT = 2",
      "DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"};
  std::vector<std::string> viradaDoAno = ReciboFerias(5, "2024-10-14", "2025-12-20", "2026-01-18", 30, "2025-12-18");
  std::vector<std::string> dentroDoMes = MoverDesligamento23("2025-08-22", "2025-08-29");
  dentroDoMes.push_back("UPDATE RESCISAO SET DIASPGTOMES = 22 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");
  const std::vector<std::string> paraSetembro = MoverDesligamento23("2025-09-15", "2025-09-25");
  const std::vector<std::string> rescisaoRetirada = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::string foraDoPeriodo = "a rescisão foi calculada neste período com o desligamento em 15/08/2025";
  return {
      // The monthly payroll beside a vacation into the next month.
      {"o mês ao lado das férias calculado de novo", 1, FeriasDeMarco(), mesesDeMarco,
       {feriasMarco, marco, abril}, {}, {marco}, {}, {feriasMarco, marco, abril}},
      {"o mês calculado duas vezes antes do seguinte", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco}, {},
       {marco, abril}, {}, {feriasMarco, marco, abril}},
      {"dezembro calculado duas vezes na virada do ano", 1, viradaDoAno,
       {{50, "12/2025"}, {1, "12/2025"}, {1, "01/2026"}},
       {{50, "12/2025", "Funcs=5"}, {1, "12/2025", "Funcs=5"}}, {},
       {{1, "12/2025", "Funcs=5"}, {1, "01/2026", "Funcs=5"}}, {},
       {{50, "12/2025", "Funcs=5"}, {1, "12/2025", "Funcs=5"}, {1, "01/2026", "Funcs=5"}}},
      // The vacation receipt.
      {"o recibo calculado de novo sem mudança", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril}, {},
       {feriasMarco}, {}, {feriasMarco, marco, abril}},
      {"o salário do recibo corrigido", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril},
       salarioRecibo, {feriasMarco, marco, abril},
       {"os períodos 14 (folha mensal de 03/2026) e 15 (folha mensal de 04/2026) já foram calculados com os "
        "resultados que este cálculo mudou; calcule-os de novo com o contrato 2, nesta ordem."},
       {feriasMarco, marco, abril}},
      {"as datas do recibo movidas dentro do mês", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril},
       MoverRecibo12("2026-03-18", "2026-04-16", "2026-03-16"), {feriasMarco, marco, abril},
       {"O recibo de férias de 16/03/2026 (período aquisitivo de 15/06/2024) do contrato 2 da empresa 1 não existe "
        "mais"},
       {feriasMarco, marco, abril}},
      {"o recibo movido para o mês seguinte", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril},
       MoverRecibo12("2026-04-06", "2026-05-05", "2026-04-02"), {feriasAbril, marco, abril},
       {"os resultados gravados dele foram removidos. Os períodos 14 (folha mensal de 03/2026) e 15 (folha mensal "
        "de 04/2026) mostram a parte dele: calcule-os de novo com o contrato 2, nesta ordem."},
       {feriasAbril, marco, abril}},
      {"o recibo retirado", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril}, retirado, {marco, abril},
       {"O período 15 (folha mensal de 04/2026) mostra a parte dele"}, {marco, abril}},
      // The termination.
      // Its IRRF as an earlier version recorded it, under the contract's code.
      {"a rescisão calculada de novo sem mudança", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto}, {},
       {rescisaoAgosto}, {}, {rescisaoAgosto, agosto}, {},
       {"UPDATE IRRFFOLHA SET COMPLEMENTAR = 3 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND ORIGEMIRRF = 8"}},
      {"o salário da rescisão corrigido", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto},
       {"UPDATE FUNCSALARIO SET VALORSAL = 12300 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},
       {rescisaoAgosto, agosto},
       {"o período 13 (folha mensal de 08/2025) já foi calculado com os resultados que este cálculo mudou"},
       {rescisaoAgosto, agosto}},
      {"o desligamento movido dentro do mês", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto}, dentroDoMes,
       {rescisaoAgosto, agosto}, {}, {rescisaoAgosto, agosto}},
      {"o desligamento movido para o mês seguinte", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto},
       paraSetembro, {{60, "08/2025", ""}, agosto, rescisaoSetembro},
       {foraDoPeriodo, "O período 13 (folha mensal de 08/2025) foi calculado com ela: calcule-o de novo"},
       {{60, "08/2025", ""}, agosto, rescisaoSetembro}},
      {"o desligamento movido, o período calculado só com o contrato", 2, rescisao, mesesDaRescisao,
       {rescisaoAgosto, agosto}, paraSetembro, {rescisaoAgosto, agosto, rescisaoSetembro}, {foraDoPeriodo},
       {agosto, rescisaoSetembro}},
      {"a rescisão retirada", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto}, rescisaoRetirada,
       {{60, "08/2025", ""}, agosto},
       {"A rescisão do contrato 3 da empresa 2 não existe mais", "O período 13 (folha mensal de 08/2025)"},
       {{60, "08/2025", ""}, agosto}},
      // The 13th salary.
      {"o 13º calculado de novo depois de dezembro", 1, {}, {{1, "12/2025"}},
       {{20, "11/2025", "Funcs=2"}, {21, "12/2025", "Funcs=2"}, {1, "12/2025", "Funcs=2"}},
       {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
        "(1, 2, DATE '2025-12-01', 1, 1, 4200.00)"},
       {{21, "12/2025", "Funcs=2"}, {1, "12/2025", "Funcs=2"}},
       {"o período 13 (folha mensal de 12/2025) já foi calculado com os resultados que este cálculo mudou"},
       {{20, "11/2025", "Funcs=2"}, {21, "12/2025", "Funcs=2"}, {1, "12/2025", "Funcs=2"}}},
      {"o desligamento de dezembro registrado depois do 13º", 2, {}, {{60, "12/2025"}},
       {{20, "11/2025", "Funcs=4"}, {21, "12/2025", "Funcs=4"}}, Desligamento24(), {{60, "12/2025", "Funcs=4"}},
       {"o período 7 (13º salário de 12/2025) foi calculado antes do desligamento em 10/12/2025, e o 13º salário "
        "desse mês é pago pela rescisão"},
       {{60, "12/2025", "Funcs=4"}}, {{20, "11/2025", "Funcs=4"}}},
      // The 13th's advance is due to a contract in force on its payment date
      // (28/11), a December dismissal registered before it among them: 1/6's
      // 750.00 (3,000.00 / 12 x 6 x 50 %), discounted by the termination, as
      // when the dismissal came after the advance.
      {"o desligamento de dezembro registrado antes do adiantamento do 13º", 1, {}, {{60, "12/2025"}}, {},
       PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6, "2025-06-16", "2025-12-13",
                        "2025-12-27", 15),
       {{20, "11/2025", "Funcs=6"}, {60, "12/2025", "Funcs=6"}}, {}, {{60, "12/2025", "Funcs=6"}},
       {{20, "11/2025", "Funcs=6"}}},
  };
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_UMA_PASSAGEM(Fixture)                                                                  \
  TEST_F(Fixture, ACorrectionsSecondPassLeavesWhatOnePassOnTheCorrectedDataLeaves) {                            \
    using teste_demo::TPassoCalculo;                                                                            \
    /* A new demo database in the fixture's place. */                                                           \
    int copia = 0;                                                                                              \
    auto novoBanco = [&] {                                                                                      \
      if (Tipo() == pl::TTipoCon::FireBird) {                                                                   \
        cfg_.Banco = (pasta_ / ("passagem-" + std::to_string(++copia) + ".fdb")).string();                      \
        const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);                 \
        ASSERT_EQ(demo.codigo, 0) << demo.saida;                                                                \
      } else {                                                                                                  \
        CriarDemoServidor();                                                                                    \
      }                                                                                                         \
    };                                                                                                          \
    auto preparar = [&](const teste_demo::TCasoUmaPassagem& k) {                                                \
      Ler([&] { teste_demo::AplicarSql(k.Dados); });                                                            \
      for (const auto& [tipo, competencia] : k.Novos) {                                                         \
        const teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() + \
                                           " pCodigoTipoCalc=" + std::to_string(tipo) + " pCompetencia=" +      \
                                           competencia + " pEmpresas=" + std::to_string(k.Empresa));            \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      }                                                                                                         \
    };                                                                                                          \
    auto calcular = [&](const teste_demo::TCasoUmaPassagem& k, const std::vector<TPassoCalculo>& passos) {      \
      std::string saida;                                                                                        \
      for (const TPassoCalculo& p : passos) {                                                                   \
        int periodo = 0;                                                                                        \
        Ler([&] { periodo = teste_demo::PeriodoDoTipo(k.Empresa, p.Tipo, p.Competencia); });                    \
        EXPECT_GT(periodo, 0) << p.Tipo << " " << p.Competencia;                                                \
        const teste_demo::TSaida s = Calcular(k.Empresa, periodo, p.Itens);                                     \
        EXPECT_EQ(s.Codigo, 0) << "período " << periodo << "\n" << s.Out << s.Err;                              \
        saida += s.Out;                                                                                         \
      }                                                                                                         \
      return saida;                                                                                             \
    };                                                                                                          \
    for (const teste_demo::TCasoUmaPassagem& k : teste_demo::CasosUmaPassagem()) {                              \
      SCOPED_TRACE(k.Nome);                                                                                     \
      novoBanco();                                                                                              \
      preparar(k);                                                                                              \
      calcular(k, k.UmaAntes);                                                                                  \
      Ler([&] { teste_demo::AplicarSql(k.Correcao); });                                                         \
      calcular(k, k.Uma);                                                                                       \
      std::multiset<std::string> uma;                                                                           \
      Ler([&] { uma = teste_demo::FotografiaDaEmpresa(k.Empresa); });                                           \
      novoBanco();                                                                                              \
      preparar(k);                                                                                              \
      calcular(k, k.Primeira);                                                                                  \
      Ler([&] { teste_demo::AplicarSql(k.Legado); });                                                           \
      Ler([&] { teste_demo::AplicarSql(k.Correcao); });                                                         \
      const std::string road = calcular(k, k.Segunda);                                                          \
      for (const std::string& texto : k.Nomeia)                                                                 \
        EXPECT_NE(road.find(texto), std::string::npos) << texto << "\n" << road;                                \
      std::multiset<std::string> duas;                                                                          \
      Ler([&] { duas = teste_demo::FotografiaDaEmpresa(k.Empresa); });                                          \
      EXPECT_TRUE(duas == uma) << teste_demo::DiferencaFotografias(uma, duas);                                  \
      /* A termination's rows carry its own number (0), by which its removal finds them. */                     \
      Ler([&] {                                                                                                 \
        auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM IRRFFOLHA WHERE ORIGEMIRRF IN (8, 9) AND COMPLEMENTAR <> 0"); \
        EXPECT_EQ(ds->Fields(0)->AsInteger(), 0);                                                               \
      });                                                                                                       \
    }                                                                                                           \
  }
// clang-format on

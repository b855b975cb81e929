// What a stored result read, and when it stands no longer, on Firebird and
// PostgreSQL: one contract's May and June payrolls, its vacation receipt of
// 01/07/2025 that read them (its averages) and July's payroll that read the
// receipt (its share of the month).
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

TnResultado Periodo(int periodo, int contrato = 1) {
  TnResultado r;
  r.Empresa = 1;
  r.Contrato = contrato;
  r.Periodo = periodo;
  return r;
}

TnResultado Recibo() {
  TnResultado r;
  r.Tipo = TnTipoResultado::Recibo;
  r.Empresa = 1;
  r.Contrato = 1;
  r.Periodo = 4;
  r.DataInicial = pl::EncodeDate(2024, 7, 1);
  r.DataInicialFerias = pl::EncodeDate(2025, 7, 1);
  r.Seq = 1;
  return r;
}

class ResultadosDesatualizadosBanco : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // The rows the cases write stand for the earlier version's: without a
    // stamp unless a case gives one.
    for (const char* tabela : {"CALCULOEVENTO", "FERIASEVENTO", "RESCISAOEVENTO"})
      pl::ExecutarSQLDireto(std::string("ALTER TABLE ") + tabela + " ALTER COLUMN DATAHORALCTO DROP DEFAULT");
    pl::TTransacao t;
    // Updated from the schema before reads were recorded: the results this
    // fixture writes with no reads stand for that office's.
    Inserir("SCHEMAVERSAO", "HASH, DATACRIACAO, VERSAO",
            pl::VarArrayOf({"anterior", pl::Variant::FromDate(pl::EncodeDate(2025, 1, 2)), 6}));
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC", pl::VarArrayOf({1, "Ana", "52998224725"}));
    for (int k : {1, 2})
      Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
              pl::VarArrayOf({1, k, 1, 1, D(2020, 1, 2)}));
    const std::string periodo =
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO";
    Inserir("PERIODOCALCULO", periodo,
            pl::VarArrayOf({1, 1, 1, D(2025, 5, 1), D(2025, 5, 1), D(2025, 5, 31), D(2025, 6, 6)}));
    Inserir("PERIODOCALCULO", periodo,
            pl::VarArrayOf({1, 2, 1, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Inserir("PERIODOCALCULO", periodo,
            pl::VarArrayOf({1, 4, 50, D(2025, 7, 1), D(2025, 7, 1), D(2025, 7, 31), D(2025, 6, 27)}));
    Inserir("PERIODOCALCULO", periodo,
            pl::VarArrayOf({1, 5, 1, D(2025, 7, 1), D(2025, 7, 1), D(2025, 7, 31), D(2025, 8, 6)}));
    Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
            pl::VarArrayOf({1, 1, D(2020, 1, 2), 1, 1, 3000.0}));
    for (int p : {1, 2, 5}) {
      Evento(p, 1, 3000.0);
      Evento(p, 150, p == 2 ? 250.0 : 100.0);
    }
    Inserir(
        "RECIBOFERIAS",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
        "DIASFERIAS, DATAPGTO, TIPORECIBO",
        pl::VarArrayOf({1, 1, D(2024, 7, 1), D(2025, 7, 1), 1, D(2025, 7, 30), 30.0, D(2025, 6, 27), 1}));
    for (const auto& [evento, valor] : {std::pair{200, 3000.0}, std::pair{201, 1000.0}})
      Inserir(
          "FERIASEVENTO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
          "VALOREVENTO",
          pl::VarArrayOf({1, 1, D(2024, 7, 1), D(2025, 7, 1), 1, evento, valor}));
    t.Commit();
  }
  static void Evento(int periodo, int evento, double valor, int contrato = 1) {
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contrato, periodo, evento, valor}));
  }
  // The receipt read May and June; July read the receipt and, wrongly, its
  // own later... nothing else. Recorded as a calculation records them.
  static void Gravar(std::vector<TnLeiturasDoResultado> leituras) {
    pl::TTransacao t;
    TnEstadoResultados estado;
    GravarLeituras(estado, leituras);
    t.Commit();
  }
  static void GravarDemo() { Gravar({{Recibo(), {Periodo(1), Periodo(2)}}, {Periodo(5), {Recibo()}}}); }
  static void Executar(const std::vector<std::string>& sql) {
    pl::TTransacao t;
    for (const std::string& s : sql) pl::ExecutarSQLDireto(s);
    t.Commit();
  }
  // The stale results: "what: why" each, in the list's order.
  static std::vector<std::string> Desatualizados() {
    std::vector<std::string> r;
    TnEstadoResultados estado;
    for (const TnResultadoDesatualizado& d : ResultadosDesatualizados(1)) {
      std::string t = estado.Descrever(d.Resultado) + ":";
      for (const std::string& m : d.Motivos) t += " " + m + ".";
      r.push_back(t);
    }
    return r;
  }
};

const char* const kRecibo =
    "o recibo de férias de 01/07/2025 (período aquisitivo de 01/07/2024) do contrato 1";
const char* const kJulho = "o período 5 (folha mensal de 07/2025) do contrato 1";

// Each change made to what the receipt read, alone: the list names exactly
// what read it (the receipt, and July through it), or nothing.
TEST_P(ResultadosDesatualizadosBanco, AResultIsStaleExactlyWhenWhatItReadHoldsOtherRows) {
  GravarDemo();
  const std::string ondeJunho = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2";
  const std::string leuJunho = "leu o período 2 (folha mensal de 06/2025) do contrato 1, que mudou.";
  const std::string julhoPeloRecibo =
      std::string(kJulho) + ": leu " + kRecibo + ", que também está desatualizado.";
  // The receipt itself changed: July, whose dates it touches, shows it.
  const std::string julhoPelasFerias =
      std::string(kJulho) +
      ": as férias do contrato no mês mudaram (um recibo entrou no mês, saiu dele ou mudou).";
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Mudanca, Volta;
    std::vector<std::string> Esperado;
  };
  const TCaso casos[] = {
      {"nada mudou", {}, {}, {}},
      {"junho gravado de novo, as mesmas linhas",
       {"DELETE FROM CALCULOEVENTO" + ondeJunho,
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "VALOREVENTO) "
        "VALUES (1, 1, 2, 1, 3000.00)",
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "VALOREVENTO) "
        "VALUES (1, 1, 2, 150, 250.00)"},
       {},
       {}},
      {"um valor de junho",
       {"UPDATE CALCULOEVENTO SET VALOREVENTO = 240.00" + ondeJunho + " AND CODIGOEVENTO = 150"},
       {"UPDATE CALCULOEVENTO SET VALOREVENTO = 250.00" + ondeJunho + " AND CODIGOEVENTO = 150"},
       {std::string(kRecibo) + ": " + leuJunho, julhoPeloRecibo}},
      {"os valores de junho trocados entre dois eventos (o total igual)",
       {"UPDATE CALCULOEVENTO SET VALOREVENTO = 3250.00 - VALOREVENTO" + ondeJunho},
       {"UPDATE CALCULOEVENTO SET VALOREVENTO = 3250.00 - VALOREVENTO" + ondeJunho},
       {std::string(kRecibo) + ": " + leuJunho, julhoPeloRecibo}},
      {"um evento a mais em junho",
       {"INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "VALOREVENTO) "
        "VALUES (1, 1, 2, 151, 0.00)"},
       {"DELETE FROM CALCULOEVENTO" + ondeJunho + " AND CODIGOEVENTO = 151"},
       {std::string(kRecibo) + ": " + leuJunho, julhoPeloRecibo}},
      {"junho removido",
       {"DELETE FROM CALCULOEVENTO" + ondeJunho},
       {"INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "VALOREVENTO) "
        "VALUES (1, 1, 2, 1, 3000.00)",
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "VALOREVENTO) "
        "VALUES (1, 1, 2, 150, 250.00)"},
       {std::string(kRecibo) +
            ": leu o período 2 (folha mensal de 06/2025) do contrato 1, que não existe mais.",
        julhoPeloRecibo}},
      {"o outro contrato calculado em junho (nada que o recibo leu)",
       {"INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, "
        "CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) VALUES (1, 2, 2, 1, 1000.00)"},
       {"DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"},
       {}},
      {"um aumento depois das férias",
       {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES "
        "(1, 1, DATE '2025-08-01', 1, 1, 3300.00)"},
       {"DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-08-01'"},
       {}},
      {"um aumento dentro das férias",
       {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES "
        "(1, 1, DATE '2025-07-15', 1, 1, 3300.00)"},
       {"DELETE FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2025-07-15'"},
       {std::string(kRecibo) + ": o salário do contrato mudou.",
        std::string(kJulho) + ": o salário do contrato mudou."}},
      {"os dias do recibo",
       {"UPDATE RECIBOFERIAS SET DIASFERIAS = 20"},
       {"UPDATE RECIBOFERIAS SET DIASFERIAS = 30"},
       {std::string(kRecibo) + ": o recibo mudou (datas, dias ou pagamento).", julhoPelasFerias}},
      {"o recibo excluído",
       {"DELETE FROM RECIBOFERIAS"},
       {"INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DIASFERIAS, DATAPGTO, TIPORECIBO) VALUES (1, 1, DATE '2024-07-01', DATE "
        "'2025-07-01', 1, "
        "DATE '2025-07-30', 30, DATE '2025-06-27', 1)"},
       {std::string(kRecibo) + ": o recibo não existe mais (as datas mudaram ou ele foi excluído).",
        julhoPelasFerias}},
      {"um lançamento de julho",
       {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
        "CODIGOEVENTO, SEQ, REFEREVENTO) VALUES (1, 1, 5, 20, 1, 10)"},
       {"DELETE FROM EVENTOVARIAVEL"},
       {std::string(kJulho) + ": os lançamentos do período (eventos variáveis) mudaram."}},
      {"a data de pagamento de julho",
       {"UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-08-05' WHERE "
        "CODIGOPERCALCULO = 5"},
       {"UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-08-06' WHERE CODIGOPERCALCULO = 5"},
       {std::string(kJulho) + ": as datas ou o pagamento do período mudaram."}},
      {"o contrato desligado em julho",
       {"UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-07-20' WHERE "
        "CODIGOFUNCCONTR = 1"},
       {"UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOFUNCCONTR = 1"},
       {std::string(kJulho) + ": o desligamento do contrato mudou."}},
      {"o contrato desligado depois de julho",
       {"UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-20' WHERE "
        "CODIGOFUNCCONTR = 1"},
       {"UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOFUNCCONTR = 1"},
       {}},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    Executar(k.Mudanca);
    EXPECT_EQ(Desatualizados(), k.Esperado);
    Executar(k.Volta);
    EXPECT_TRUE(Desatualizados().empty());
  }
}

// What the calculation's cursors read of the contract beside the period's
// own rows, each change alone on May, June and July recorded as calculated:
// the list names the months whose dates it touches, with its reason, and
// nothing for another contract or a date none of them sees.
TEST_P(ResultadosDesatualizadosBanco, TheInputsTheCursorsReadNameTheMonthsTheyTouch) {
  Executar(
      {"INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES (10, 'Licença médica', "
       "'10', '1')",
       "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES (2, 'Férias', '02', '1')"});
  Gravar({{Periodo(1), {}}, {Periodo(2), {}}, {Periodo(5), {}}});
  const std::string maio = "o período 1 (folha mensal de 05/2025) do contrato 1: ";
  const std::string junho = "o período 2 (folha mensal de 06/2025) do contrato 1: ";
  const std::string afastamento =
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
      "VALUES ";
  const std::string dependente =
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
      "PARENTESCO, "
      "IDADELIMIR, ENTREGACERT, DATABAIXA) VALUES ";
  const std::string base =
      "INSERT INTO BASEOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, "
      "INSSBASEMENSAL, "
      "INSSBASE13) VALUES ";
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Mudanca, Volta;
    std::vector<std::string> Esperado;
  };
  const std::string semAfastamento = "DELETE FROM AFASTAMENTO", semDependente = "DELETE FROM DEPENDENTE",
                    semBase = "DELETE FROM BASEOUTROCONTR";
  const TCaso casos[] = {
      {"um afastamento dentro de junho",
       {afastamento + "(1, 1, DATE '2025-06-10', 1, 10, DATE '2025-06-24')"},
       {semAfastamento},
       {junho + "os afastamentos do contrato mudaram."}},
      {"um afastamento de junho a julho",
       {afastamento + "(1, 1, DATE '2025-06-25', 1, 10, DATE '2025-07-10')"},
       {semAfastamento},
       {junho + "os afastamentos do contrato mudaram.",
        std::string(kJulho) + ": os afastamentos do contrato mudaram."}},
      {"um afastamento do outro contrato",
       {afastamento + "(1, 2, DATE '2025-06-10', 1, 10, NULL)"},
       {semAfastamento},
       {}},
      {"as férias como afastamento (lidas pelo recibo)",
       {afastamento + "(1, 1, DATE '2025-07-01', 1, 2, DATE '2025-07-30')"},
       {semAfastamento},
       {}},
      {"um dependente com a certidão de junho",
       {dependente + "(1, 1, 1, 'Clara', DATE '2025-05-20', 3, 21, DATE '2025-06-01', NULL)"},
       {semDependente},
       {junho + "os dependentes mudaram.", std::string(kJulho) + ": os dependentes mudaram."}},
      {"um dependente baixado antes de maio",
       {dependente + "(1, 1, 1, 'Clara', DATE '2010-05-20', 3, 21, DATE '2010-06-01', DATE '2025-04-30')"},
       {semDependente},
       {}},
      {"a base de outro empregador de junho (lida pelo mês pago em junho)",
       {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO) VALUES (1, 2, 1, 2)",
        base + "(1, 1, DATE '2025-06-01', DATE '2025-06-01', 5000.00, NULL)"},
       {semBase, "DELETE FROM FUNCOUTROCONTR"},
       {maio + "a base de INSS de outro empregador mudou.",
        junho + "a base de INSS de outro empregador mudou."}},
      {"a base de outro empregador só do 13º",
       {base + "(1, 1, DATE '2025-06-01', DATE '2025-12-01', NULL, 5000.00)"},
       {semBase},
       {}},
      {"a base de outro empregador sem o fim (lida de junho em diante, e pelo mês pago em junho)",
       {base + "(1, 1, DATE '2025-06-01', NULL, 5000.00, NULL)"},
       {semBase},
       {maio + "a base de INSS de outro empregador mudou.", junho + "a base de INSS de outro empregador mudou.",
        std::string(kJulho) + ": a base de INSS de outro empregador mudou."}},
      {"o outro contrato registrado",
       {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
        "CODIGOFUNCCONTROUTRO) VALUES (1, 2, 1, 1, 1, 1)"},
       {"DELETE FROM FUNCOUTROCONTR"},
       {maio + "os outros vínculos da pessoa mudaram.", junho + "os outros vínculos da pessoa mudaram.",
        std::string(kJulho) + ": os outros vínculos da pessoa mudaram."}},
      {"a admissão corrigida anos antes",
       {"UPDATE FUNCCONTRATO SET DATAADM = DATE '2020-01-05' WHERE CODIGOFUNCCONTR = 1"},
       {"UPDATE FUNCCONTRATO SET DATAADM = DATE '2020-01-02' WHERE CODIGOFUNCCONTR = 1"},
       {}},
      {"a admissão corrigida para junho",
       {"UPDATE FUNCCONTRATO SET DATAADM = DATE '2025-06-16' WHERE CODIGOFUNCCONTR = 1"},
       {"UPDATE FUNCCONTRATO SET DATAADM = DATE '2020-01-02' WHERE CODIGOFUNCCONTR = 1"},
       {maio + "a data de admissão mudou.", junho + "a data de admissão mudou."}},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    Executar(k.Mudanca);
    EXPECT_EQ(Desatualizados(), k.Esperado);
    Executar(k.Volta);
    EXPECT_TRUE(Desatualizados().empty());
  }
}

// A query the contract's calculation made of a table the inputs' parts do
// not hold (the judicial pension), recorded with June and July by its text
// and values: a result is named when what it finds for its own values is
// other rows or none, in the table's words, and only then; two results of
// one query and values run it once, and the rows' order is no change.
TEST_P(ResultadosDesatualizadosBanco, ACalculationsOwnQueryNamesTheResultsWhoseRowsItFindsChanged) {
  const std::string pensao =
      "INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, PERCVALOR, "
      "DATAINICIAL) VALUES ";
  const std::string semPensao = "DELETE FROM PENSAOJUD";
  const std::vector<std::string> duas = {pensao + "(1, 1, 1, 'Clara', 2, 20.0000, DATE '2025-01-01')",
                                         pensao + "(1, 1, 2, 'Davi', 2, 10.0000, DATE '2025-02-01')"};
  Executar(duas);
  const std::string texto =
      "SELECT CODIGOBENEF, PERCVALOR, DATAINICIAL FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :F AND DATAINICIAL <= :D";
  auto consulta = [&](int ano, int mes, int dia) {
    return TnConsultaLida{texto, {1, 1, pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia))}};
  };
  Gravar({{Periodo(2), {}, {consulta(2025, 6, 30)}}, {Periodo(5), {}, {consulta(2025, 7, 31)}}});
  const std::string junho = "o período 2 (folha mensal de 06/2025) do contrato 1: ";
  const std::string motivo = "a pensão alimentícia do contrato mudou.";
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Mudanca;
    std::vector<std::string> Esperado;
  };
  const TCaso casos[] = {
      {"nada mudou", {}, {}},
      {"as mesmas pensões gravadas de novo, na outra ordem",
       {semPensao, duas[1], duas[0]},
       {}},
      {"o percentual de uma pensão corrigido",
       {"UPDATE PENSAOJUD SET PERCVALOR = 25 WHERE CODIGOFUNCCONTR = 1 AND CODIGOBENEF = 1"},
       {junho + motivo, std::string(kJulho) + ": " + motivo}},
      {"uma pensão lançada a partir de julho",
       {pensao + "(1, 1, 3, 'Elisa', 2, 15.0000, DATE '2025-07-01')"},
       {std::string(kJulho) + ": " + motivo}},
      {"uma pensão lançada a partir de agosto, depois de todos os resultados",
       {pensao + "(1, 1, 3, 'Elisa', 2, 15.0000, DATE '2025-08-01')"},
       {}},
      {"uma pensão do outro contrato", {pensao + "(1, 2, 1, 'Clara', 2, 20.0000, DATE '2025-01-01')"}, {}},
      {"as pensões excluídas", {semPensao}, {junho + motivo, std::string(kJulho) + ": " + motivo}},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    Executar(k.Mudanca);
    EXPECT_EQ(Desatualizados(), k.Esperado);
    std::vector<std::string> volta = {semPensao};
    volta.insert(volta.end(), duas.begin(), duas.end());
    Executar(volta);
    EXPECT_TRUE(Desatualizados().empty());
  }
}

// A stored query that fails when run again (the server refuses it: here a
// division by zero put into its text) names its result, and the check goes
// on comparing the other results' queries, alone or inside a caller's
// transaction, whose work stays.
TEST_P(ResultadosDesatualizadosBanco, AStoredQueryThatFailsNamesItsResultAndTheCallersWorkStays) {
  Executar({"INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, "
            "PERCVALOR, DATAINICIAL) VALUES (1, 1, 1, 'Clara', 2, 20.0000, DATE '2025-01-01')"});
  const std::string deJunho =
      "SELECT CODIGOBENEF, PERCVALOR FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "DATAINICIAL <= :D";
  const std::string deJulho = deJunho + " ORDER BY CODIGOBENEF";
  auto consulta = [](const std::string& texto, int mes, int dia) {
    return TnConsultaLida{texto, {1, 1, pl::Variant::FromDate(pl::EncodeDate(2025, mes, dia))}};
  };
  Gravar({{Periodo(2), {}, {consulta(deJunho, 6, 30)}}, {Periodo(5), {}, {consulta(deJulho, 7, 31)}}});
  // June's statement fails on the server now.
  Executar({"UPDATE LEITURACOMANDO SET TEXTO = REPLACE(TEXTO, 'PERCVALOR FROM', 'PERCVALOR / 0 FROM') WHERE "
            "TEXTO = '" + deJunho + "'"});
  const std::string motivo = "a pensão alimentícia do contrato mudou.";
  const std::string junho = "o período 2 (folha mensal de 06/2025) do contrato 1: " + motivo;
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Mudanca;
    std::vector<std::string> Esperado;
  };
  const TCaso casos[] = {
      {"nada mudou", {}, {junho}},
      {"o percentual da pensão corrigido",
       {"UPDATE PENSAOJUD SET PERCVALOR = 25 WHERE CODIGOBENEF = 1"},
       {junho, std::string(kJulho) + ": " + motivo}},
  };
  int pessoa = 1;
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    Executar(k.Mudanca);
    EXPECT_EQ(Desatualizados(), k.Esperado);
    // A caller that wrote a person before it asks for the list.
    ++pessoa;
    {
      pl::TTransacao t;
      Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC",
              pl::VarArrayOf({pessoa, "Bruno", pessoa == 2 ? "11144477735" : "39053344705"}));
      EXPECT_EQ(Desatualizados(), k.Esperado);
      t.Commit();
    }
    EXPECT_FALSE(
        pl::ExecutarSQL("SELECT 1 FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = :P", pl::Variant(pessoa))->Eof());
  }
}

// Recorded before the cursors' inputs were kept: named once one of them
// holds rows for its dates (unknown is stale), until calculated again;
// while none does, not named.
TEST_P(ResultadosDesatualizadosBanco, AResultRecordedBeforeTheCursorsInputsIsNamedOnceTheyHoldRows) {
  Executar(
      {"INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES (10, 'Licença médica', "
       "'10', '1')"});
  Gravar({{Periodo(1), {}}, {Periodo(2), {}}});
  {
    // As an earlier version wrote the inputs' digest: without those parts.
    pl::TTransacao t;
    auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO, VERSAOENTRADAS FROM RESULTADOLEITURA WHERE SEQ = 0");
    std::vector<std::vector<pl::Variant>> antigas;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::string v = ds->Fields(1)->AsString();
      antigas.push_back({pl::Variant(v.substr(0, v.find(";A:"))), ds->Fields(0)->AsInteger()});
    }
    ASSERT_EQ(antigas.size(), 2u);
    pl::ExecutarSQLLote(
        "UPDATE RESULTADOLEITURA SET VERSAOENTRADAS = :V WHERE SEQ = 0 AND CODIGOPERCALCULO = :P", antigas);
    t.Commit();
  }
  EXPECT_TRUE(Desatualizados().empty());
  Executar(
      {"INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
       "VALUES (1, 1, DATE '2025-06-10', 1, 10, DATE '2025-06-24')"});
  EXPECT_EQ(
      Desatualizados(),
      std::vector<std::string>{"o período 2 (folha mensal de 06/2025) do contrato 1: foi calculado antes de "
                               "se gravar tudo o que o cálculo lê (afastamentos, dependentes, admissão, "
                               "outros vínculos, bases de outro empregador, meses do ano), e isso existe "
                               "agora."});
  Gravar({{Periodo(2), {}}});
  EXPECT_TRUE(Desatualizados().empty());
}

// A database with no reads stored (results recorded before they were
// kept) names nothing whatever changed. A result's own rows rewritten by a
// road that records nothing of what it read are unknown, and so stale until
// calculated again: the receipt, and July that read it; recorded again,
// nothing.
TEST_P(ResultadosDesatualizadosBanco, ResultsRewrittenWithoutTheirReadsAreStale) {
  Executar({"UPDATE CALCULOEVENTO SET VALOREVENTO = 1.00 WHERE CODIGOPERCALCULO = 2"});
  EXPECT_TRUE(Desatualizados().empty());
  GravarDemo();
  Executar({"UPDATE FERIASEVENTO SET VALOREVENTO = 999.00 WHERE CODIGOEVENTO = 201"});
  EXPECT_EQ(Desatualizados(),
            (std::vector<std::string>{
                std::string(kRecibo) + ": outro cálculo regravou o resultado sem gravar o que ele leu.",
                std::string(kJulho) + ": leu " + kRecibo + ", que mudou."}));
  GravarDemo();
  EXPECT_TRUE(Desatualizados().empty());
}

// The mark of a run that wrote a contract's results and stopped before
// recording what they read: June of contract 2, with rows and no reads,
// is named (not taken for a result of an updated database) until its
// reads are recorded; contract 1's June, marked too, with its reads
// recorded and its rows as they were, stands; rewritten, it is named with
// what read it.
TEST_P(ResultadosDesatualizadosBanco, AStoppedRunsResultsWithoutTheirReadsAreStale) {
  const std::vector<TnLeiturasDoResultado> todos = {{Periodo(1), {}},
                                                    {Periodo(2), {Periodo(1)}},
                                                    {Recibo(), {Periodo(1), Periodo(2)}},
                                                    {Periodo(5), {Recibo()}}};
  Gravar(todos);
  {
    pl::TTransacao t;
    Evento(2, 1, 1000.0, 2);
    MarcarLeiturasPendentes(1, 2, 2);
    MarcarLeiturasPendentes(1, 1, 2);
    t.Commit();
  }
  const std::string interrompido = "o cálculo que o gravou foi interrompido antes de gravar o que ele leu.";
  EXPECT_EQ(Desatualizados(),
            std::vector<std::string>{"o período 2 (folha mensal de 06/2025) do contrato 2: " + interrompido});
  // Contract 1's June rewritten by the stopped run: named so.
  Executar(
      {"UPDATE CALCULOEVENTO SET VALOREVENTO = 2.00 WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2"});
  const std::vector<std::string> d = Desatualizados();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0], "o período 2 (folha mensal de 06/2025) do contrato 1: " + interrompido);
  std::vector<TnLeiturasDoResultado> deNovo = todos;
  deNovo.push_back({Periodo(2, 2), {}});
  Gravar(deNovo);
  EXPECT_TRUE(Desatualizados().empty());
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE SEQ < 0")->Fields(0)->AsInteger(),
            0);
}

// A result reads only what is calculated before it: June recorded as
// reading July's payroll and the receipt keeps neither, so a change of
// July names nothing; what the receipt read, recorded again with the rows
// as they are now, stands again.
TEST_P(ResultadosDesatualizadosBanco, AResultKeepsOnlyTheReadsOfWhatComesBeforeIt) {
  Gravar({{Periodo(2), {Periodo(5), Recibo(), Periodo(1)}}});
  // the results it read (an event's incidence, kind 9, and its registry,
  // kind 11, are reads of their own)
  auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM RESULTADOLEITURA WHERE SEQ > 0 AND TIPOLEITURA NOT IN (9, 11)");
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 1);  // May only
  Executar({"UPDATE CALCULOEVENTO SET VALOREVENTO = 1.00 WHERE CODIGOPERCALCULO = 5"});
  EXPECT_TRUE(Desatualizados().empty());
  GravarDemo();
  Executar({"UPDATE CALCULOEVENTO SET VALOREVENTO = 1.00 WHERE CODIGOPERCALCULO = 1"});
  EXPECT_EQ(Desatualizados().size(), 3u);  // June, the receipt and July, that read May
  Gravar({{Periodo(2), {Periodo(1)}}, {Recibo(), {Periodo(1), Periodo(2)}}, {Periodo(5), {Recibo()}}});
  EXPECT_TRUE(Desatualizados().empty());
}

// The person's other contract, calculated with it in the same step (one
// ceiling, one tax on the sum), is each one's whichever registers the
// other: 1/1's June keeps its read of 1/2's June though 1/2 comes after it,
// and is named when 1/2's June changes; 1/2's July, a later step, is kept
// by neither.
TEST_P(ResultadosDesatualizadosBanco, APersonsOtherContractOfTheSameStepIsReadWhicheverComesFirst) {
  Executar(
      {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
       "CODIGOFUNCCONTROUTRO) VALUES (1, 2, 1, 1, 1, 1)"});
  {
    TnEstadoResultados estado;
    EXPECT_EQ(estado.OutrosContratos(1, 2), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(estado.OutrosContratos(1, 1), (std::vector<std::pair<int, int>>{{1, 2}}));
  }
  {
    pl::TTransacao t;
    Evento(2, 1, 1000.0, 2);
    Evento(5, 1, 1000.0, 2);
    t.Commit();
  }
  Gravar({{Periodo(2), {Periodo(2, 2), Periodo(5, 2)}}, {Periodo(2, 2), {Periodo(2)}}});
  Executar(
      {"UPDATE CALCULOEVENTO SET VALOREVENTO = 1.00 WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 5"});
  EXPECT_TRUE(Desatualizados().empty());
  Executar(
      {"UPDATE CALCULOEVENTO SET VALOREVENTO = 1.00 WHERE CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 2"});
  EXPECT_EQ(Desatualizados(),
            (std::vector<std::string>{"o período 2 (folha mensal de 06/2025) do contrato 1: leu o "
                                      "período 2 (folha mensal de 06/2025) do contrato 2, que "
                                      "mudou.",
                                      // Its rows changed by hand: unknown.
                                      "o período 2 (folha mensal de 06/2025) do contrato 2: outro cálculo "
                                      "regravou o resultado sem gravar o que ele leu."}));
}

// What a result read of the person's other contract is part of its
// inputs, its absence too: 1/2's June, calculated while 1/1 (before it in
// the person's order) held nothing of June, is named once 1/1's June is
// calculated; recorded again, a change of 1/1's June is told once, by the
// result read.
TEST_P(ResultadosDesatualizadosBanco, AnAbsenceOfThePersonsOtherContractReadIsARead) {
  Executar(
      {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
       "CODIGOFUNCCONTROUTRO) VALUES (1, 2, 1, 1, 1, 1)",
       "DELETE FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2"});
  {
    pl::TTransacao t;
    Evento(2, 1, 1000.0, 2);
    t.Commit();
  }
  Gravar({{Periodo(2, 2), {}}});  // as the calculation lists it: what 1/1 held, nothing
  EXPECT_TRUE(Desatualizados().empty());
  {
    pl::TTransacao t;
    Evento(2, 1, 3000.0);
    t.Commit();
  }
  EXPECT_EQ(Desatualizados(),
            std::vector<std::string>{"o período 2 (folha mensal de 06/2025) do contrato 2: o outro contrato "
                                     "da pessoa mudou (um resultado dele do mês entrou, mudou ou saiu)."});
  Gravar({{Periodo(2), {}}, {Periodo(2, 2), {Periodo(2)}}});
  EXPECT_TRUE(Desatualizados().empty());
  Executar(
      {"UPDATE CALCULOEVENTO SET VALOREVENTO = 2900.00 WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2"});
  EXPECT_EQ(Desatualizados(),
            (std::vector<std::string>{// Its rows changed by hand: unknown.
                                      "o período 2 (folha mensal de 06/2025) do contrato 1: outro cálculo "
                                      "regravou o resultado sem gravar o que ele leu.",
                                      "o período 2 (folha mensal de 06/2025) do contrato 2: leu o período 2 "
                                      "(folha mensal de 06/2025) do contrato 1, que mudou."}));
}

// The order to calculate them again: the competence, then within it the
// receipt before the month's payroll, whatever order they were read in.
TEST_P(ResultadosDesatualizadosBanco, TheStaleResultsComeInTheOrderToCalculateThem) {
  Gravar({{Periodo(5), {Recibo()}}, {Recibo(), {Periodo(2)}}, {Periodo(2), {Periodo(1)}}});
  Executar({"UPDATE CALCULOEVENTO SET VALOREVENTO = 1.00 WHERE CODIGOPERCALCULO = 1"});
  const std::vector<std::string> d = Desatualizados();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].rfind("o período 2 (folha mensal de 06/2025)", 0), 0u) << d[0];
  EXPECT_EQ(d[1].rfind(kRecibo, 0), 0u) << d[1];
  EXPECT_EQ(d[2].rfind(kJulho, 0), 0u) << d[2];
  const std::vector<std::string> linhas = LinhasResultadosDesatualizados(ResultadosDesatualizados(1));
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_NE(linhas[1].find("2. Empresa 1, período 4 (férias de 07/2025), recibo de férias de 01/07/2025"),
            std::string::npos)
      << linhas[1];
  EXPECT_NE(linhas[1].find("Calcule de novo (contrato 1): TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao "
                           "CodigoPerCalculo=4 Funcs=1"),
            std::string::npos)
      << linhas[1];
}

// A contract July left out for its dismissal is named when the dismissal
// is withdrawn; once July's period is deleted, what it recorded is gone
// with it and nothing is named.
TEST_P(ResultadosDesatualizadosBanco, AResultOfADeletedPeriodIsGoneNotStale) {
  Executar({"UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-15' WHERE CODIGOFUNCCONTR = 2"});
  TnResultado fora = Periodo(5, 2);
  fora.Tipo = TnTipoResultado::ForaDoPeriodo;
  Gravar({{fora, {}}});
  EXPECT_TRUE(Desatualizados().empty());
  Executar({"UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOFUNCCONTR = 2"});
  EXPECT_EQ(Desatualizados().size(), 1u);
  Executar({"DELETE FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 5",
            "DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 5"});
  EXPECT_TRUE(Desatualizados().empty());
}

// Unknown is stale: results with rows and no record of what they read (a
// screen that records none) are named, unless written before the database
// recorded reads: an updated database's results keep its list usable (the
// rows without a stamp and those stamped before the update), while a
// period's or a receipt's rows stamped after it are named, and so are rows
// without a stamp when the default that stamps them came by a later update
// than the reads (they may have been written in between).
TEST_P(ResultadosDesatualizadosBanco, UnknownIsStaleUnlessWrittenBeforeTheDatabaseRecordedReads) {
  const std::string semLeituras =
      ": foi gravado sem o registro do que leu (por uma tela que não o grava): o que ele leu não se sabe.";
  const std::string maio = "o período 1 (folha mensal de 05/2025) do contrato 1" + semLeituras;
  const std::string junho = "o período 2 (folha mensal de 06/2025) do contrato 1" + semLeituras;
  const std::string julho = "o período 5 (folha mensal de 07/2025) do contrato 1" + semLeituras;
  const std::string recibo =
      "o recibo de férias de 01/07/2025 (período aquisitivo de 01/07/2024) do contrato 1" + semLeituras;
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Comandos;
    std::vector<std::string> Esperado;
  };
  const TCaso casos[] = {
      {"banco atualizado, linhas sem carimbo", {}, {}},
      {"banco atualizado, junho gravado por uma tela depois da atualização",
       {"UPDATE CALCULOEVENTO SET DATAHORALCTO = TIMESTAMP '2024-12-30 10:00:00' WHERE CODIGOPERCALCULO = 1",
        "UPDATE SCHEMAVERSAO SET DATACRIACAO = TIMESTAMP '2025-01-02 08:00:00' WHERE HASH <> 'anterior'",
        "UPDATE CALCULOEVENTO SET DATAHORALCTO = TIMESTAMP '2025-01-02 08:00:01' WHERE CODIGOPERCALCULO = 2"},
       {junho}},
      {"banco atualizado, o recibo gravado antes da atualização",
       {"UPDATE SCHEMAVERSAO SET DATACRIACAO = TIMESTAMP '2025-01-02 08:00:00' WHERE HASH <> 'anterior'",
        "UPDATE FERIASEVENTO SET DATAHORALCTO = TIMESTAMP '2024-12-30 10:00:00'"},
       {}},
      {"banco atualizado, o recibo gravado por uma tela depois da atualização",
       {"UPDATE SCHEMAVERSAO SET DATACRIACAO = TIMESTAMP '2025-01-02 08:00:00' WHERE HASH <> 'anterior'",
        "UPDATE FERIASEVENTO SET DATAHORALCTO = TIMESTAMP '2024-12-30 10:00:00' WHERE CODIGOEVENTO = 200",
        "UPDATE FERIASEVENTO SET DATAHORALCTO = TIMESTAMP '2025-01-02 08:00:01' WHERE CODIGOEVENTO = 201"},
       {recibo}},
      {"banco atualizado duas vezes, a hora dos eventos de período depois das leituras",
       {"INSERT INTO SCHEMAVERSAO (HASH, DATACRIACAO, VERSAO) VALUES ('leituras', TIMESTAMP '2025-01-02 "
        "08:00:00', 10)",
        "UPDATE SCHEMAVERSAO SET DATACRIACAO = TIMESTAMP '2025-03-01 08:00:00' WHERE HASH NOT IN ('anterior', "
        "'leituras')",
        "UPDATE CALCULOEVENTO SET DATAHORALCTO = TIMESTAMP '2024-12-30 10:00:00' WHERE CODIGOPERCALCULO = 1"},
       {junho, julho}},
      {"banco criado já gravando as leituras",
       {"DELETE FROM SCHEMAVERSAO WHERE HASH = 'anterior'"},
       {maio, junho, recibo, julho}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    Executar(c.Comandos);
    EXPECT_EQ(Desatualizados(), c.Esperado);
    // Calculated again, each records what it read, and none is named.
    Gravar({{Periodo(1), {}}, {Periodo(2), {}}, {Periodo(5), {}}, {Recibo(), {}}});
    EXPECT_TRUE(Desatualizados().empty());
    Executar({"DELETE FROM RESULTADOLEITURA", "UPDATE CALCULOEVENTO SET DATAHORALCTO = NULL",
              "UPDATE FERIASEVENTO SET DATAHORALCTO = NULL"});
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, ResultadosDesatualizadosBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ResultadosDesatualizadosBanco,
                         ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras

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
#include <filesystem>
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
// of the case's company, with the screen's other items; kind 0, a screen's
// command line in `Itens` ({db} the copy's database, {recordsdesk} that
// plug-in loaded too, {pasta} a new folder, {periodo:T:MM/AAAA} the code of
// the company's period of kind T), a removal or what hands results out. The
// exit code it must end with.
struct TPassoCalculo {
  int Tipo;
  const char* Competencia;
  std::string Itens;
  int Codigo = 0;
};

// A removal screen's step of a road, ending with `codigo`.
inline TPassoCalculo Tela(std::string comando, int codigo = 0) { return {0, "", std::move(comando), codigo}; }

struct TCasoUmaPassagem {
  const char* Nome;
  int Empresa;
  std::vector<std::string> Dados = {};                  // both copies, first
  std::vector<std::pair<int, const char*>> Novos = {};  // periods created in both, in this order
  std::vector<TPassoCalculo> Primeira = {};             // copy A before the correction
  std::vector<std::string> Correcao = {};
  std::vector<TPassoCalculo> Segunda = {};  // copy A after it: the clerk's road
  std::vector<std::string> Nomeia = {};     // what the road's notices must say
  std::vector<TPassoCalculo> Uma = {};      // copy B, after the data and the correction
  // Copy B before the correction: what was paid before it was known (the
  // 13th's advance before a dismissal was entered).
  std::vector<TPassoCalculo> UmaAntes = {};
  // Copy A after the first pass: rows as an earlier version recorded them.
  std::vector<std::string> Legado = {};
  // Contracts whose rows the road leaves as they were, byte for byte (a
  // removal is keyed by its sources, never by an empty selection).
  std::vector<int> Intocados = {};
};

// The rows of `contrato` in a company's snapshot.
inline std::multiset<std::string> SoDoContrato(const std::multiset<std::string>& foto, int contrato) {
  const std::string chave = " CODIGOFUNCCONTR=" + std::to_string(contrato);
  std::multiset<std::string> r;
  for (const std::string& l : foto) {
    const std::size_t i = l.find(chave);
    if (i != std::string::npos && (i + chave.size() == l.size() || l[i + chave.size()] == ' ')) r.insert(l);
  }
  return r;
}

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

// The screens that take results away without calculating, each a row: after
// the removal (and the periods its notices name), the stored results equal
// a fresh copy where the removed results never existed, and what was handed
// out from them is named: the bank file paying a removed net, the debits of
// an apuração made of them.
inline std::vector<TCasoUmaPassagem> CasosRemocaoUmaPassagem() {
  const TPassoCalculo junho{1, "06/2025", ""};
  // June's salaries of company 1 through its Banco do Brasil agreement.
  const TPassoCalculo arquivoJunho = Tela(
      "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 "
      "CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 "
      "CodigoPerCalc=2 DataGerac=03/07/2025 DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025 "
      "PastaArq={pasta} pImprimirRel=0 --no");
  const std::string excluirEventos =
      "run TnMoxDPExcluirEventos --db {db} --selecao CodigoEmpresa=1 pCodigoEmpresa=1 pCodigoPerCalculo=2 "
      "pCodigoEvento=1..9999 --yes";
  const std::string excluirContrato4 =
      "run TnMoxDPExcluirFunc --db {db} --selecao CodigoEmpresa=1 CodigoEmpresa=1 CodigoFuncContr=4 --yes";
  const char* const removido4 =
      "paga o líquido do período 2 do contrato 4 da empresa 1, que o cálculo removeu: não o envie";
  // The collective vacation of 20 days from 01/09/2025 (paid 29/08) of 1/2,
  // 1/4 and 1/6, and its file (1/2 3,131.06 and 1/4 1,248.13; 1/6 is paid by
  // cheque).
  const std::string coletivas =
      "run TnmoxDPCalcFerColet --db {db} DataInicialFerias=01/09/2025 DataPgto=29/08/2025 "
      "DataAviso=01/08/2025 DiasFerias=20 DiasAbono=0 DataRetornoFerias=21/09/2025 TpCalc=0 FormaGeracao=1 "
      "Empresas=1 'Funcs=2;4;6' --yes TipoColet=";
  const TPassoCalculo arquivoColetivas = Tela(
      "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao "
      "CodigoPerCalculo={periodo:52:09/2025} CodigoEmpresa=1 CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 "
      "NumeroConta1=56789 QualBanco=2 'Funcs=2;4;6' GerarVlr=2 DataGerac=28/08/2025 DataPgto=29/08/2025 "
      "DataInicial=01/08/2025 DataFinal=31/08/2025 PastaArq={pasta} pImprimirRel=0 --no");
  // December's payroll of company 1 (paid 07/01/2026), its apuração and its
  // file (22,523.43).
  const TPassoCalculo dezembro{1, "12/2025", ""};
  const TPassoCalculo apuracaoDezembro = Tela(
      "{recordsdesk} run TnDPGerarImpostoFederal --db {db} pCompet=12/2025 pIndApuracao=1 pCodigoEmpresa=1 "
      "--yes");
  const TPassoCalculo arquivoDezembro = Tela(
      "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao "
      "CodigoPerCalculo={periodo:1:12/2025} CodigoEmpresa=1 CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 "
      "NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 CodigoPerCalc={periodo:1:12/2025} "
      "DataGerac=05/01/2026 DataPgto=07/01/2026 DataInicial=01/01/2026 DataFinal=31/01/2026 PastaArq={pasta} "
      "pImprimirRel=0 --no");
  // 2/3 at 12,000.00, dismissed 15/08/2025 (period 8); August's payroll (13).
  const std::vector<std::string> rescisao = {
      "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::vector<std::pair<int, const char*>> mesesDaRescisao = {{1, "08/2025"}, {60, "09/2025"}};
  const TPassoCalculo rescisaoAgosto{60, "08/2025", "Funcs=3"}, agosto{1, "08/2025", "Funcs=3"},
      rescisaoSetembro{60, "09/2025", "Funcs=3"}, setembro{1, "09/2025", "Funcs=3"};
  const std::vector<std::string> paraSetembro = MoverDesligamento23("2025-09-15", "2025-09-25");
  // The termination withdrawn and entered again with the dismissal on
  // 15/09/2025 (paid 25/09), in one edit: its row has no calculation yet.
  const std::vector<std::string> lancadaDeNovo = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "
      "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "
      "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, "
      "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (2, 3, 0, DATE '2025-09-15', DATE "
      "'2025-09-25', 1, 15, 2, 2, 30, DATE '2025-09-15', 40, 18000.00, '0', '1', '1', '1', '1', '1', '1', 2, "
      "'1', 24, 1, 1)",
      "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
      "CODIGOCAUSA, SEQ, DATARESC) VALUES (2, 3, 0, 2, DATE '2025-09-15', 2, 1, DATE '2025-09-15')",
      "UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-09-16', DATAFINALFERIAS = DATE '2025-09-20', "
      "DIASFERIAS = 5, DATAPGTO = DATE '2025-09-25' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
      "TIPORECIBO = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-15' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::vector<std::string> retirada = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  // The guide's complement of 2/3: 10 overtime hours paid 10/09/2025.
  std::vector<std::string> complementar = rescisao;
  complementar.push_back(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "
      "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "
      "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, "
      "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 2, "
      "DATARESC, DATE '2025-09-10', 4, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, "
      "DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, "
      "PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, "
      "CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS FROM RESCISAO WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0");
  complementar.push_back(
      "INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
      "VALOREVENTO, REFEREVENTO) VALUES (2, 3, 2, 20, 1, 0, 600)");
  const std::string foraDoPeriodo = "a rescisão foi calculada neste período com o desligamento em 15/08/2025";
  return {
      // Calculated events excluded: a whole period, one contract of it.
      {.Nome = "os eventos de um período inteiro excluídos",
       .Empresa = 1,
       .Primeira = {junho},
       .Segunda = {Tela(excluirEventos)},
       .Nomeia = {"resultado(s) de evento excluído(s)"},
       .Uma = {}},
      {.Nome = "os eventos de um contrato excluídos depois do arquivo bancário",
       .Empresa = 1,
       .Primeira = {junho, arquivoJunho},
       .Segunda = {Tela(excluirEventos + " pCodigoFuncContr=4")},
       .Nomeia = {removido4},
       .Uma = {{1, "06/2025", "'Funcs=1;2;3;5;6;7'"}},
       .Intocados = {1, 5}},
      // A contract deleted after June's file: as a copy without it.
      {.Nome = "o contrato excluído depois do arquivo bancário",
       .Empresa = 1,
       .Primeira = {junho, arquivoJunho},
       .Segunda = {Tela(excluirContrato4)},
       .Nomeia = {"excluído com os seus dados", removido4},
       .Uma = {Tela(excluirContrato4), junho}},
      // The automated December run reverted after its apuração and its file.
      {.Nome = "dezembro revertido depois da apuração e do arquivo bancário",
       .Empresa = 1,
       .Novos = {{1, "12/2025"}},
       .Primeira = {dezembro, apuracaoDezembro, arquivoDezembro},
       .Segunda = {Tela(
           "{recordsdesk} run TnMoxDPCalculoAutomatizadoFolha --db {db} --selecao CodigoEmpresa=1 "
           "pCodigoConfig=1 pDataInicial=12/2025 --sem-executar --botao REVERTER --yes")},
       .Nomeia = {"Exclusão de Período de Cálculo - 12/2025", "12/2025: os débitos da DCTFWeb (1082",
                  "rode de novo a apuração dos impostos e contribuições de 12/2025",
                  "12/2025: os débitos do FGTS Digital", "total de R$ 22.523,43 paga",
                  "que o cálculo removeu: não o envie"},
       .Uma = {}},
      // A termination period deleted: its terminations' results go with it.
      {.Nome = "o período de rescisão excluído",
       .Empresa = 2,
       .Dados = Desligamento24(),
       .Novos = {{60, "12/2025"}},
       .Primeira = {{60, "12/2025", "Funcs=4"}},
       .Segunda = {Tela("run TnMoxDPExcluirPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=60 "
                        "pCompetencia=12/2025 pEmpresas=2 pIntegracaoContabil=0 --yes")},
       .Nomeia = {"[Confirmação] Exclusão de Período de Cálculo - 12/2025"},
       .Uma = {}},
      // A deletion refused (a later competence exists): nothing removed, and
      // the run ends as not done.
      {.Nome = "a exclusão do período recusada",
       .Empresa = 1,
       .Novos = {{1, "09/2025"}},
       .Primeira = {{1, "09/2025", ""}},
       .Segunda = {Tela(
           "run TnMoxDPExcluirPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=1 pCompetencia=09/2025 "
           "pEmpresas=1 pIntegracaoContabil=0 --yes",
           1)},
       .Nomeia =
           {"[Erro] Não Teve Exclusão de Período de Cálculo - 09/2025, pois há competência superior criada."},
       .Uma = {{1, "09/2025", ""}}},
      // A collective vacation deleted after its file.
      {.Nome = "as férias coletivas excluídas depois do arquivo bancário",
       .Empresa = 1,
       .Novos = {{52, "09/2025"}},
       .Primeira = {Tela(coletivas + "1"), arquivoColetivas},
       .Segunda = {Tela(coletivas + "4")},
       .Nomeia = {"total de R$ 4.379,19 paga o recibo de férias de 01/09/2025",
                  "que o cálculo removeu: não o envie"},
       .Uma = {}},
      // A termination period calculated without contracts removes only what
      // its own terminations wrote: 2/2's August termination stays as it is.
      {.Nome = "o desligamento movido e o período calculado sem contratos",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = mesesDaRescisao,
       .Primeira = {{60, "08/2025", ""}, agosto},
       .Correcao = paraSetembro,
       .Segunda = {{60, "08/2025", ""}, agosto, {60, "09/2025", ""}},
       .Nomeia = {foraDoPeriodo},
       .Uma = {{60, "08/2025", ""}, agosto, {60, "09/2025", ""}},
       .Intocados = {2}},
      // Withdrawn and entered again in one edit: the old period, run with the
      // contract, removes what it recorded of it.
      {.Nome = "a rescisão retirada e lançada de novo em outro mês",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = mesesDaRescisao,
       .Primeira = {rescisaoAgosto, agosto},
       .Correcao = lancadaDeNovo,
       .Segunda = {rescisaoAgosto, agosto, rescisaoSetembro},
       .Nomeia = {"a rescisão foi calculada neste período e o registro dela foi lançado de novo depois"},
       .Uma = {agosto, rescisaoSetembro}},
      // Moved, or withdrawn, while only another competence's period is
      // calculated: nothing of it stays in its old termination period, its
      // employer bases and charges and its vacation receipt's events.
      {.Nome = "o desligamento movido e calculado só no período novo",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = mesesDaRescisao,
       .Primeira = {rescisaoAgosto},
       .Correcao = paraSetembro,
       .Segunda = {rescisaoSetembro},
       .Uma = {rescisaoSetembro}},
      {.Nome = "a rescisão retirada e calculado só outro mês",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = {{1, "09/2025"}},
       .Primeira = {rescisaoAgosto},
       .Correcao = retirada,
       .Segunda = {setembro},
       .Nomeia = {"A rescisão do contrato 3 da empresa 2 não existe mais"},
       .Uma = {setembro}},
      {.Nome = "a rescisão retirada depois da folha do mês",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = {{1, "08/2025"}, {1, "09/2025"}},
       .Primeira = {rescisaoAgosto, agosto},
       .Correcao = retirada,
       .Segunda = {setembro, agosto},
       .Nomeia = {"A rescisão do contrato 3 da empresa 2 não existe mais",
                  "O período 13 (folha mensal de 08/2025) foi calculado com ela"},
       .Uma = {agosto, setembro}},
      // A complement withdrawn while its termination stands.
      {.Nome = "a rescisão complementar retirada",
       .Empresa = 2,
       .Dados = complementar,
       .Novos = {{1, "08/2025"}, {61, "09/2025"}},
       .Primeira = {rescisaoAgosto, agosto, {61, "09/2025", ""}},
       .Correcao =
           {"DELETE FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2",
            "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2"},
       .Segunda = {agosto},
       .Nomeia = {"A rescisão complementar 2 do contrato 3 da empresa 2 não existe mais"},
       .Uma = {rescisaoAgosto, agosto}},
  };
}

}  // namespace teste_demo

// clang-format off
/* One table of roads: for each row, copy B takes the data, the correction  */
/* and one pass; copy A the first pass, the correction and the road; their  */
/* result tables must be the same, the road must say what the row names,   */
/* and the contracts it keeps must keep their rows.                         */
#define CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(TABELA)                                                            \
    using teste_demo::TPassoCalculo;                                                                            \
    /* A new demo database in the fixture's place. */                                                           \
    int copia = 0, pastas = 0;                                                                                  \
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
    /* A screen's command line with its places filled. */                                                      \
    auto comando = [&](const teste_demo::TCasoUmaPassagem& k, std::string t) {                                  \
      auto trocar = [&](const std::string& de, const std::string& por) {                                        \
        for (std::size_t i = 0; (i = t.find(de, i)) != std::string::npos; i += por.size()) t.replace(i, de.size(), por); \
      };                                                                                                        \
      trocar("{db}", Especificacao());                                                                          \
      trocar("{recordsdesk}", "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));                           \
      if (t.find("{pasta}") != std::string::npos) {                                                             \
        const std::filesystem::path pasta = pasta_ / ("arquivos-" + std::to_string(++pastas));                  \
        std::filesystem::create_directories(pasta);                                                             \
        trocar("{pasta}", pasta.string());                                                                      \
      }                                                                                                         \
      for (std::size_t i = 0; (i = t.find("{periodo:")) != std::string::npos;) {                                    \
        const std::size_t f = t.find('}', i);                                                                   \
        const std::string chave = t.substr(i + 9, f - i - 9);                                                   \
        int periodo = 0;                                                                                        \
        Ler([&] {                                                                                               \
          periodo = teste_demo::PeriodoDoTipo(k.Empresa, std::stoi(chave.substr(0, chave.find(':'))),          \
                                              chave.substr(chave.find(':') + 1));                               \
        });                                                                                                     \
        t.replace(i, f - i + 1, std::to_string(periodo));                                                      \
      }                                                                                                         \
      return t;                                                                                                 \
    };                                                                                                          \
    auto calcular = [&](const teste_demo::TCasoUmaPassagem& k, const std::vector<TPassoCalculo>& passos) {      \
      std::string saida;                                                                                        \
      for (const TPassoCalculo& p : passos) {                                                                   \
        if (p.Tipo == 0) {                                                                                      \
          const std::string linha = comando(k, p.Itens);                                                        \
          const teste_demo::TSaida s = Rodar(linha);                                                            \
          EXPECT_EQ(s.Codigo, p.Codigo) << linha << "\n" << s.Out << s.Err;                                     \
          saida += s.Out + s.Err;                                                                               \
          continue;                                                                                             \
        }                                                                                                       \
        int periodo = 0;                                                                                        \
        Ler([&] { periodo = teste_demo::PeriodoDoTipo(k.Empresa, p.Tipo, p.Competencia); });                    \
        EXPECT_GT(periodo, 0) << p.Tipo << " " << p.Competencia;                                                \
        const teste_demo::TSaida s = Calcular(k.Empresa, periodo, p.Itens);                                     \
        EXPECT_EQ(s.Codigo, p.Codigo) << "período " << periodo << "\n" << s.Out << s.Err;                       \
        saida += s.Out;                                                                                         \
      }                                                                                                         \
      return saida;                                                                                             \
    };                                                                                                          \
    for (const teste_demo::TCasoUmaPassagem& k : TABELA) {                                                      \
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
      std::multiset<std::string> antes;                                                                         \
      Ler([&] { antes = teste_demo::FotografiaDaEmpresa(k.Empresa); });                                         \
      const std::string road = calcular(k, k.Segunda);                                                          \
      for (const std::string& texto : k.Nomeia)                                                                 \
        EXPECT_NE(road.find(texto), std::string::npos) << texto << "\n" << road;                                \
      std::multiset<std::string> duas;                                                                          \
      Ler([&] { duas = teste_demo::FotografiaDaEmpresa(k.Empresa); });                                          \
      EXPECT_TRUE(duas == uma) << teste_demo::DiferencaFotografias(uma, duas);                                  \
      for (int contrato : k.Intocados) {                                                                        \
        const auto a = teste_demo::SoDoContrato(antes, contrato), b = teste_demo::SoDoContrato(duas, contrato); \
        EXPECT_FALSE(a.empty()) << "contrato " << contrato;                                                     \
        EXPECT_TRUE(a == b) << "contrato " << contrato << "\n" << teste_demo::DiferencaFotografias(a, b);       \
      }                                                                                                         \
      /* A termination's rows carry its own number (0), by which its removal finds them. */                     \
      Ler([&] {                                                                                                 \
        auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM IRRFFOLHA WHERE (ORIGEMIRRF = 8 AND COMPLEMENTAR <> 0) OR " \
                                  "(ORIGEMIRRF = 9 AND COMPLEMENTAR = 0)");                                     \
        EXPECT_EQ(ds->Fields(0)->AsInteger(), 0);                                                               \
      });                                                                                                       \
    }

#define CASOS_FOLHA_DEMO_UMA_PASSAGEM(Fixture)                                                                  \
  TEST_F(Fixture, ACorrectionsSecondPassLeavesWhatOnePassOnTheCorrectedDataLeaves) {                            \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosUmaPassagem())                                        \
  }                                                                                                             \
                                                                                                                \
  /* The screens that remove results without calculating take the same road. */                                \
  TEST_F(Fixture, ARemovalLeavesWhatOnePassWithoutTheRemovedResultsLeaves) {                                    \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosRemocaoUmaPassagem())                                 \
  }
// clang-format on

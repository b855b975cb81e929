// The initial load of the admissions (S-2200) of a company of 10,000
// contracts of the demo kind, through the initial events screen as the host
// runs it and the eSocial writer (one transaction, data row and compressed
// XML per contract, the bookkeeping of the load), against a yardstick in the
// same run that reads the same contract rows with one SELECT per table and
// writes the same transaction, data and XML rows (the same XML document)
// with one prepared statement per table in one transaction; both times and
// their ratio are reported, on embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/ContratoAdmitidoBench.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlNaoPeriodicos.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;

constexpr int kContratos = 10000;

struct TTempos {
  double tela = 0, regua = 0;
  int transacoes = 0;
};
std::map<TTipoCon, TTempos> tempos;

void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  TAutoExecBlockCommand b(&con, con.PegarTipoCon(), 1000);
  b.AddCommand("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')", Variant());
  b.AddCommand(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 1, "
      "'11222333000181')",
      Variant());
  b.AddCommand(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, "
      "VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (1, DATE '2021-01-01', 1, 1, 99, 12, '1', '1')",
      Variant());
  b.AddCommand(
      "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA, DATAENVIO) VALUES "
      "(1, 1, 2, DATE '2018-01-08', DATE '2018-03-01')",
      Variant());
  b.AddCommand(
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
      Variant());
  b.AddCommand("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Vendedor', '521110')", Variant());
  b.AddCommand("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL, MESDATABASE) VALUES (1, 'Sindicato', "
               "'60746948000112', 1)",
               Variant());
  // Each contract with the registration the admission (S-2200) requires:
  // the worker's CPF, name, sex, race, education and birth date, the
  // eSocial registration number and the union; with job, salary, schedule
  // and, one in three, a dependant, as a demo contract has.
  for (int c = 1; c <= kContratos; ++c) {
    bench_esocial::AdicionarContratoAdmitido(b, c);
  }
  b.ExecuteBlock();
  con.Commit(1);
  AtualizarEstatisticas({"FUNCCONTRATO", "FUNCPESSOA", "FUNCLOCAL", "TIPOCONTRATO", "ESOCIALCFG", "FUNCCARGO",
                         "FUNCSALARIO", "FUNCESCALA", "FUNCSINDICATO", "DEPENDENTE"},
                        &con);
}

void Limpar(TnDMConexao& con) {
  con.StartTransaction(1);
  for (const char* t : {"ESOCIALXML", "ESOCIALDADOSS2200", "ESOCIALTRANSACAO", "FASEAMENTOESOCIAL"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET GEROUINICIAIS = '1'");
  con.Commit(1);
}

// The yardstick: the contracts, their places and types and the company's
// configuration read table by table and joined here, the same rows (the
// same S-2200 document, built from one read of the registration per table
// inside a recording batch) written with one prepared statement per table.
void Regua(TnDMConexao& con) {
  auto cfg = ExecutarSQL("SELECT CODIGOEMPRESA, DATAINICIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
  auto tipos = ExecutarSQL("SELECT CODIGOTIPOCONTR, VINCULO FROM TIPOCONTRATO");
  auto locais = ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1");
  auto contratos = ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, CODIGOTIPOCONTR, DATAADM FROM FUNCCONTRATO WHERE "
      "CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR");
  std::unordered_map<int, int> vinculo, estab;
  for (tipos->First(); !tipos->Eof(); tipos->Next())
    vinculo[tipos->Fields(0)->AsInteger()] = tipos->Fields(1)->AsInteger();
  for (locais->First(); !locais->Eof(); locais->Next())
    estab[locais->Fields(0)->AsInteger()] = locais->Fields(1)->AsInteger();
  std::vector<std::vector<Variant>> transacoes, dados, xmls;
  const int n = contratos->RecordCount();
  std::int64_t codigo = PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", n) - n + 1;
  const Variant agora = Variant::FromDate(Now());
  TnLoteGravacaoeSocial lote;
  for (contratos->First(); !contratos->Eof(); contratos->Next(), ++codigo) {
    const int contrato = contratos->Fields(0)->AsInteger();
    if (vinculo[contratos->Fields(1)->AsInteger()] != 1 || estab[contrato] == 0) continue;
    TnTransacaoeSocial t;
    t.Empresa = 1;
    t.Evento = "S-2200";
    t.Data = DateOf(contratos->Fields(2)->AsDateTime());
    t.Operacao = TneSocialTipoOperacao::ntoCargaInicial;
    t.Dados = {{"CODIGOFUNCCONTR", contrato}};
    TnContextoXMLeSocial c;
    c.Transacao = &t;
    c.Codigo = codigo;
    c.Versao = TneSocialVersaoLeiaute::nvlS01_03;
    c.TipoAmbiente = 1;
    c.NrInscEmpregador = "11222333";
    c.IdEvento = "ID1112223330000002025081012000000001";
    const Variant cod(static_cast<long long>(codigo));
    transacoes.push_back(
        {1, cod, Variant::FromDate(t.Data), 5, "S-2200", 0, "EVENTOS_INICIAIS", agora, 1, 12, c.IdEvento});
    dados.push_back({1, cod, contrato});
    xmls.push_back({1, cod, CompactarXML(MontarXMLS2200(c))});
  }
  con.StartTransaction(1);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, DATA, OPERACAO, EVENTO, STATUS, "
      "ORIGEMTRANSACAO, DATAHORALCTO, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, IDEVENTO) VALUES (:E, :C, :D, :O, "
      ":EV, :S, "
      ":OT, :H, :OR, :V, :ID)",
      transacoes, &con);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (:E, "
      ":C, :F)",
      dados, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (:E, :C, :X)",
                  xmls, &con);
  con.Commit(1);
}

void CargaInicial(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetDataHoraFixa(EncodeDate(2025, 8, 10) + 0.5);
  eSocialMox().AtualizarEmpresas();
  Preencher(con);
  for (auto _ : state) {
    Limpar(con);
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialGerarEventosIniciais";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"},
                 {"pTipoEvento", "2"},
                 {"pDataLimite", "01/08/2025"},
                 {"pEventoInicialNaoPeriodico", "2200"}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    tempos[tipo].transacoes = ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO")->Fields(0)->AsInteger();
    Limpar(con);
    const auto t2 = std::chrono::steady_clock::now();
    Regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  SetDataHoraFixa(0);
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

BENCHMARK_CAPTURE(CargaInicial, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CargaInicial, PostgreSQL, TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d contratos, %d transações, carga inicial %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, t.transacoes, t.tela,
                t.regua, t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}

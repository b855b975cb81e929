// Transferring 200 contracts of a company to another company of the group,
// one after another, each its own run of the transfer screen (as `folha run
// TnmoxDPTransfFunc ... --yes` runs it: the checks, the termination in the
// origin, the destination contract with its histories, the month
// recalculated and copied into the type-80 period, one transaction per
// contract), against the same work done for the whole set at once: the
// destination contracts and their histories inserted with prepared
// statements in one transaction, then the month of the 200 origin contracts
// recalculated in one calculation run. Reported: both times and their ratio,
// on embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL
// (statistics refreshed after the load, as a live database has them). Also
// reported: 200 other contracts transferred on the first day of the month,
// where the run neither recalculates nor copies the month, against the
// inserts alone; and the ratio to the inserts alone of the recalculating
// runs (the yardstick of earlier rounds). The demo data set is the base;
// company 3 holds the contracts. With FOLHA_BENCH_DESPEJO the rows of the
// database after the runs go to a file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kContratos = 200;
constexpr int kPrimeiroDestino = 1001;
constexpr int kPrimeiroLote = 3001;

struct TTempos {
  double Telas = 0, Lote = 0, Recalculo = 0, SemRecalculo = 0;
  int Linhas = 0;
};
std::map<TTipoCon, TTempos> tempos;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// The tables the yardstick writes for each destination contract, with the
// columns it copies from the origin rows.
struct TTabela {
  const char* Nome;
  const char* Colunas;
};
constexpr TTabela kTabelas[] = {
    {"FUNCCONTRATO", "CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, "
                     "DATAOPCAOFGTS, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, PERCADTO, PERPGTO"},
    {"FUNCLOCAL", "DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF"},
    {"FUNCSALARIO", "DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL"},
    {"FUNCESCALA", "DATAINICIAL, CODIGOESCALA"},
    {"FUNCCARGO", "DATAINICIAL, CODIGOCARGO"},
    {"FUNCSINDICATO", "DATAINICIAL, CODIGOSIND, DESCMENSSIND, DESCCONTRIBSIND"},
    {"DEPENDENTE", "CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO"},
    {"AFASTAMENTO", "DATAAFAST, SEQ, CODIGOSIT, DATATERMINO"},
    {"EVENTOFIXO", "CODIGOEVENTO, SEQ, COMPETINICIAL, COMPETFINAL, REFEREVENTO, VALOREVENTO"},
    {"PERIODOAQUIS", "DATAINICIAL, DATAFINAL, DATALIMPGTO, SITPERIODO"},
};

int ContarColunas(const char* colunas) {
  int n = 1;
  for (const char* c = colunas; *c; ++c) n += *c == ',';
  return n;
}

// The origin rows of every table, as the yardstick's parameter rows for the
// contract codes from kPrimeiroLote (company 2).
std::vector<std::vector<std::vector<Variant>>> LinhasDoLote() {
  std::vector<std::vector<std::vector<Variant>>> r;
  for (const TTabela& t : kTabelas) {
    auto& linhas = r.emplace_back();
    const int n = ContarColunas(t.Colunas);
    auto ds = ExecutarSQL(std::string("SELECT CODIGOFUNCCONTR, ") + t.Colunas + " FROM " + t.Nome +
                          " WHERE CODIGOEMPRESA = 3 AND CODIGOFUNCCONTR <= " + std::to_string(kContratos));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<Variant> l{Variant(kPrimeiroLote - 1 + ds->Fields(0)->AsInteger())};
      for (int i = 1; i <= n; ++i) l.push_back(ds->Fields(i)->AsVariant());
      linhas.push_back(std::move(l));
    }
  }
  return r;
}

std::string InsertDoLote(const TTabela& t) {
  std::string valores = ":C";
  for (int i = 1; i <= ContarColunas(t.Colunas); ++i) valores += ", :V" + std::to_string(i);
  return std::string("INSERT INTO ") + t.Nome + " (CODIGOEMPRESA, CODIGOFUNCCONTR, " + t.Colunas +
         ") VALUES (2, " + valores + ")";
}

// The month of the transfers recalculated for the origin contracts
// [1, kContratos] in one run, as the screen's run recalculates each one.
void RecalcularOrigens() {
  TnAviso aviso;
  TCalculoFolha runner;
  runner.CodigoTipoCalc = tncfNormal;
  runner.Recalcular = true;
  runner.Compet = EncodeDate(2025, 7, 1);
  runner.DataInicial = runner.Compet;
  runner.DataFinal = EncodeDate(2025, 7, 31);
  runner.DataPgto = EncodeDate(2025, 8, 5);
  runner.Empresas = "3";
  runner.Funcs = "1-" + std::to_string(kContratos);
  runner.PossuiComplAdto = true;
  runner.MultiCalculo = true;
  runner.PermitirCancelar = false;
  runner.GerenteAviso = &aviso;
  runner.ExecutarCalculo(tiTransfFunc);
}

TnPedidoExecucao Pedido(int contrato, const char* data) {
  TnPedidoExecucao p;
  p.Tela = "TnmoxDPTransfFunc";
  const std::string destino = std::to_string(kPrimeiroDestino - 1 + contrato);
  p.Valores = {{"pCodigoEmpresaOrigem", "3"},     {"CodigoFuncContrOrig", std::to_string(contrato)},
               {"pTransferencia", "1"},           {"pTransferenciaEmpresa", "1"},
               {"pCodigoEmpresaDestino", "2"},    {"CodigoFuncContrDest", destino},
               {"pMatriculaeSocialDest", "T" + destino}, {"DataTransfDest", data},
               {"pCodigoCausa", "99"},            {"CodigoEstabDest", "1"},
               {"ClassifOrganDest", "01"},        {"CodigoMotivoDest", "1"},
               {"pDataPgto", "05/08/2025"},       {"pTransfEvFixVar", "0"},
               {"TipoAdm", "3"},                  {"IndicatAdm", "1"}};
  return p;
}

void Transferir(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  bench_demo::CarregarDemo();
  bench_demo::GerarEmpresa(2 * kContratos);
  // Contracts dismissed in the demo cannot be transferred: they stay active here.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 3");
  ExecutarSQLDireto("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA) VALUES "
                    "(3, 1, '01', 2)");
  // A live database has statistics of its tables; the load leaves none.
  if (tipo == TTipoCon::PostgreSQL) nDMConexao()->ExecuteDirect("ANALYZE");
  SetarValorExternalVar("gCodigoEmpresa", "3");
  SetarValorExternalVar("gCodigoEmpresaAtiva", "3");
  // The questions answered "Sim", as --yes answers them; a contract on leave
  // is transferred without reviewing the leave first.
  TnRespostasDialogo::Instancia().Adicionar("*revisar o afastamento*", "Não");
  TnRespostasDialogo::Instancia().SetPadrao(TnRespostaPadrao::Sim);
  const auto lote = LinhasDoLote();
  TTempos& t = tempos[tipo];
  // Contracts [primeiro, primeiro + kContratos) transferred on `data`; false
  // when a run fails.
  auto transferir = [&](int primeiro, const char* data) {
    for (int c = primeiro; c < primeiro + kContratos; ++c) {
      const TnResultadoExecucao r = ExecutarTela(Pedido(c, data));
      if (r.Codigo != csConcluido) {
        std::string m = "contrato " + std::to_string(c) + ": " + r.Mensagem;
        for (const auto& [k, texto] : r.Mensagens) m += " | " + texto;
        state.SkipWithError(m.c_str());
        return false;
      }
    }
    return true;
  };
  for (auto _ : state) {
    auto inicio = Relogio::now();
    if (!transferir(1, "16/07/2025")) break;
    t.Telas = Ms(inicio);
    inicio = Relogio::now();
    if (!transferir(kContratos + 1, "01/07/2025")) break;
    t.SemRecalculo = Ms(inicio);
    inicio = Relogio::now();
    {
      TTransacao tr;
      for (std::size_t i = 0; i < std::size(kTabelas); ++i) ExecutarSQLLote(InsertDoLote(kTabelas[i]), lote[i]);
      tr.Commit();
    }
    t.Lote = Ms(inicio);
    inicio = Relogio::now();
    RecalcularOrigens();
    t.Recalculo = Ms(inicio);
    bench_demo::DespejarTabelas(std::string("transferencia_contratos.") +
                                (tipo == TTipoCon::FireBird ? "firebird" : "postgresql"));
  }
  for (const auto& l : lote) t.Linhas += static_cast<int>(l.size());
  state.counters["telas_ms"] = t.Telas;
  state.counters["insert_ms"] = t.Lote;
  state.counters["recalculo_ms"] = t.Recalculo;
  state.counters["razao"] = t.Lote + t.Recalculo > 0 ? t.Telas / (t.Lote + t.Recalculo) : 0;
  state.counters["razao_so_insercao"] = t.Lote > 0 ? t.Telas / t.Lote : 0;
  state.counters["sem_recalculo_ms"] = t.SemRecalculo;
  state.counters["razao_sem_recalculo"] = t.Lote > 0 ? t.SemRecalculo / t.Lote : 0;
  TnRespostasDialogo::Instancia().Limpar();
  LimparExternalVars();
  DescarregarPlugin(modulo);
  FecharConexao();
}

}  // namespace

BENCHMARK_CAPTURE(Transferir, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transferir, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d transferências %.0f ms, inserção preparada de %d linhas %.0f ms e recálculo do mês "
                "dos %d contratos num cálculo %.0f ms, razão %.1f (só à inserção %.1f); no dia 1º (sem recálculo) "
                "%.0f ms, razão à inserção %.1f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, t.Telas, t.Linhas, t.Lote,
                kContratos, t.Recalculo, t.Lote + t.Recalculo > 0 ? t.Telas / (t.Lote + t.Recalculo) : 0.0,
                t.Lote > 0 ? t.Telas / t.Lote : 0.0, t.SemRecalculo, t.Lote > 0 ? t.SemRecalculo / t.Lote : 0.0);
  return 0;
}

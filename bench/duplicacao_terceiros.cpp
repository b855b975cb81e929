// Duplicating the 10,000 payments to third parties of one competence with
// their taxes recalculated (mode 2 of "Duplicação Pgto. Terceiros", as the
// host runs the screen) against a yardstick that does the same unavoidable
// database work: the source payments, their service lines and the rows the
// recalculation reads (the third parties' configuration, the IRRF, INSS and
// surcharge tables) read with one SELECT per table, and the same payment
// and service rows written with statements prepared once, in one
// transaction. Reported: both times and their ratio (aim: at most 3), on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL. The
// demo data set is the base; company 1 pays 1,000 third parties ten times
// each in May 2025. With FOLHA_BENCH_DESPEJO the rows of the database after
// the screen's run go to a file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/DemoEmpresa.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kTerceiros = 1000;
constexpr int kPagamentos = 10;  // per third party
constexpr int kServicos[] = {9000, 9066, 9057, 9067, 9051};
constexpr double kValores[] = {1000.0, 1000.0, 110.0, 5000.0, 50.0};

struct TTempos {
  double Tela = 0, Regua = 0;
  int Copias = 0;
};
std::map<TTipoCon, TTempos> tempos;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

Variant Dia(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

void Preparar() {
  bench_demo::CarregarDemo();
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO ACRESCIMOSAT (COMPET, PERC15ANOS, PERC20ANOS, PERC25ANOS) VALUES "
                    "(DATE '2025-01-01', 12, 9, 6)");
  std::vector<std::vector<Variant>> terceiros, bancos, pagamentos, servicos;
  for (int c = 1; c <= kTerceiros; ++c) {
    const int terc = 10000 + c;
    terceiros.push_back({terc, "Prestador " + std::to_string(c)});
    bancos.push_back({terc});
    for (int s = 1; s <= kPagamentos; ++s) {
      pagamentos.push_back({terc, s});
      for (std::size_t i = 0; i < std::size(kServicos); ++i) servicos.push_back({terc, s, kServicos[i], kValores[i]});
    }
  }
  ExecutarSQLLote("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, FORMACALCULOIRRF) VALUES (:T, :N, 3)", terceiros);
  ExecutarSQLLote("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, CALCULOMENSAL, AGENTENOCIVO) VALUES "
                  "(1, :T, '1', '15')",
                  bancos);
  ExecutarSQLLote("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, "
                  "GPSORIGEM, DATAPGTO, NUMERODEPENDIR) VALUES (1, :T, DATE '2025-05-01', :S, 1, '01', 1, "
                  "DATE '2025-05-30', 1)",
                  pagamentos);
  ExecutarSQLLote("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
                  "VALUES (1, :T, DATE '2025-05-01', :S, :C, :V)",
                  servicos);
  t.Commit();
  // The fixture multiplied these tables: their statistics follow, as after
  // any bulk load.
  AtualizarEstatisticas({"TERCEIRO", "TERCEIROBANCO", "TERCEIROPGTO", "TERCEIROPGTOSERVICO"});
}

void ApagarCopias() {
  TTransacao t;
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE COMPET = DATE '2025-06-01'");
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTO WHERE COMPET = DATE '2025-06-01'");
  t.Commit();
}

// The yardstick: one SELECT per table read, the copies written with
// prepared statements in one transaction.
void Regua() {
  auto pgtos = ExecutarSQL("SELECT * FROM TERCEIROPGTO WHERE COMPET = DATE '2025-05-01' ORDER BY CODIGOEMPRESA, "
                           "CODIGOTERC, SEQ");
  auto servs = ExecutarSQL("SELECT * FROM TERCEIROPGTOSERVICO WHERE COMPET = DATE '2025-05-01'");
  auto bancos = ExecutarSQL("SELECT * FROM TERCEIROBANCO");
  auto irrf = ExecutarSQL("SELECT * FROM TABELAIRRF A JOIN FAIXAIRRF F ON F.DATAINICIAL = A.DATAINICIAL");
  auto inss = ExecutarSQL("SELECT * FROM FAIXAINSS");
  auto sat = ExecutarSQL("SELECT * FROM ACRESCIMOSAT");
  std::vector<std::vector<Variant>> p, s;
  const Variant junho = Dia(2025, 6, 1), pgto = Dia(2025, 6, 30), agora = Variant::FromDate(DataHoraAtual());
  auto v = [](TnClientDataSet& ds, const char* c) { return ds.FieldByName(c)->AsVariant(); };
  for (pgtos->First(); !pgtos->Eof(); pgtos->Next()) {
    TnClientDataSet& r = *pgtos;
    p.push_back({v(r, "CODIGOEMPRESA"), v(r, "CODIGOTERC"), junho, v(r, "SEQ"), v(r, "CODIGOESTAB"),
                 v(r, "CLASSIFORGAN"), v(r, "SIGLAESTADO"), v(r, "CODIGOMUNIC"), v(r, "DESCRSERVICO"),
                 v(r, "NUMERORPA"), v(r, "DADOBANCO"), v(r, "MODOPGTO"), v(r, "TIPOCONTA"), v(r, "CODIGOBANCO"),
                 v(r, "NUMEROAGENCIA"), v(r, "NUMEROCONTA"), v(r, "DIGITOCONTA"), v(r, "GPSORIGEM"),
                 v(r, "PERCGPS"), v(r, "ACRESSAT"), v(r, "CODIGOIMPOSTOGPS"), v(r, "VARIACAOIMPOSTOGPS"),
                 v(r, "CODIGOIMPOSTOIRRF"), v(r, "VARIACAOIMPOSTOIRRF"), v(r, "NUMERODEPENDIR"),
                 v(r, "CODIGOOUTEMP"), v(r, "CODIGOCENTROCUSTO"), v(r, "CODIGOLOCALCTB"), 3, pgto, v(r, "NUMERO"),
                 v(r, "SERIE"), v(r, "TIPOPAGAMENTO"), v(r, "DIASTRABALHADOS"), v(r, "DATAEMISSAO"),
                 v(r, "INDOPCCP"), v(r, "VALORORIGEMGPS"), v(r, "VALORDEDUZIRINSSCARNE"), 0, agora});
  }
  for (servs->First(); !servs->Eof(); servs->Next()) {
    TnClientDataSet& r = *servs;
    s.push_back({v(r, "CODIGOEMPRESA"), v(r, "CODIGOTERC"), junho, v(r, "SEQ"), v(r, "CODIGOSERVICO"),
                 v(r, "VALOR")});
  }
  TTransacao t;
  ExecutarSQLLote("TerceiroPgtoIns", p);
  ExecutarSQLLote("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR) "
                  "VALUES (:E, :T, :C, :S, :SV, :V)",
                  s);
  t.Commit();
  benchmark::DoNotOptimize(bancos->RecordCount() + irrf->RecordCount() + inss->RecordCount() + sat->RecordCount());
}

void Duplicar(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  Preparar();
  TTempos& t = tempos[tipo];
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnmoxDPTerceiroPgtoLcto";
    p.Valores = {{"pOpcaoDuplicar", "0"}, {"CompetOrig", "05/2025"}, {"Compet", "06/2025"},
                 {"DataPgto", "30/06/2025"}, {"Empresas", "1"},     {"FormaDuplicar", "2"}};
    auto inicio = Relogio::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    t.Tela = Ms(inicio);
    if (r.Codigo != csConcluido) {
      state.SkipWithError(r.Mensagem.c_str());
      break;
    }
    t.Copias = ExecutarSQL("SELECT COUNT(*) FROM TERCEIROPGTO WHERE COMPET = DATE '2025-06-01'")->Fields(0)->AsInteger();
    bench_demo::DespejarTabelas(std::string("duplicacao_terceiros.") +
                                (tipo == TTipoCon::FireBird ? "firebird" : "postgresql"));
    ApagarCopias();
    inicio = Relogio::now();
    Regua();
    t.Regua = Ms(inicio);
  }
  state.counters["tela_ms"] = t.Tela;
  state.counters["regua_ms"] = t.Regua;
  state.counters["razao"] = t.Regua > 0 ? t.Tela / t.Regua : 0;
  LimparExternalVars();
  DescarregarPlugin(modulo);
  FecharConexao();
}

}  // namespace

BENCHMARK_CAPTURE(Duplicar, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Duplicar, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d pagamentos duplicados com recálculo em %.0f ms; leitura e gravação preparada %.0f ms; "
                "razão %.1f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", t.Copias, t.Tela, t.Regua,
                t.Regua > 0 ? t.Tela / t.Regua : 0.0);
  return 0;
}

// The rural-production import of 10,000 purchase entries of 1,000 producers
// through the screen (`folha run TnMoxDPImportarProdutorRuralFis ...`:
// providers, bank settings, payments, FUNRURAL services, notices and the
// services' calculation), against inserting the same 10,000 TERCEIROPGTO
// rows with one prepared statement in one transaction, run once per row.
// Reported: both times and their ratio (aim: at most 6), on embedded
// Firebird and, when FOLHA_PG names a server, on PostgreSQL; beside them the
// same rows through the database layer's bulk insert (several rows a
// statement) and the import's ratio to that.
// Each is measured kRodadas times in turn, the tables emptied between
// measurements and the deleted rows collected, so that each round is a first
// import on a clean database: the medians make the ratios (on a shared
// machine one measurement swings by half), with the fastest and slowest of
// each and the processor time of the process (the embedded engine's work
// included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/TempoProcessador.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/MessageTree.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kProdutores = 1000;
constexpr int kPorProdutor = 10;
constexpr int kRodadas = 3;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string Cpf(int p) { return std::to_string(p % 10) + std::to_string(1000000000 + p); }

// With FOLHA_BENCH_DESPEJO naming a file prefix, the rows of the tables the
// import writes (one sorted line a row, the moment of recording left out)
// and its notice tree go to "<prefix>.<banco>", to compare two builds.
void Despejar(const char* banco, const pl::TnListaMensagem& arvore) {
  const char* prefixo = std::getenv("FOLHA_BENCH_DESPEJO");
  if (prefixo == nullptr || *prefixo == '\0') return;
  std::vector<std::string> linhas;
  for (const char* t : {"TERCEIRO", "TERCEIROBANCO", "TERCEIROPGTO", "TERCEIROPGTOSERVICO", "SERVICOTERCEMPRESA",
                        "CALCULOPENSAOTERC"}) {
    auto ds = ExecutarSQL(std::string("SELECT * FROM ") + t);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l = t;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        if (ds->Fields(i)->FieldName().rfind("DATAHORA", 0) == 0) continue;
        l += "|" + (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString());
      }
      linhas.push_back(std::move(l));
    }
  }
  std::sort(linhas.begin(), linhas.end());
  std::ofstream f(std::string(prefixo) + "." + banco, std::ios::binary);
  for (const std::string& l : linhas) f << l << '\n';
  f << arvore.ParaTexto();
}

// Empties the tables and reads them once more, so that Firebird collects the
// deleted rows (and their index entries) now rather than in the middle of
// the next measurement.
void Esvaziar(std::initializer_list<const char*> tabelas) {
  for (const char* t : tabelas) ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  for (const char* t : tabelas) ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t);
}

// The elapsed and processor times of each measurement of one kind.
struct TMedidas {
  std::vector<double> ms, cpu;
  template <class F>
  void Medir(F&& f) {
    const double c = CpuMs();
    const auto inicio = Relogio::now();
    f();
    ms.push_back(Ms(inicio));
    cpu.push_back(CpuMs() - c);
  }
  void Informar(benchmark::State& state, const std::string& nome) const {
    state.counters[nome + "_ms"] = Mediana(ms);
    state.counters[nome + "_min"] = *std::min_element(ms.begin(), ms.end());
    state.counters[nome + "_max"] = *std::max_element(ms.begin(), ms.end());
    state.counters[nome + "_cpu_ms"] = Mediana(cpu);
  }
};

void Preparar() {
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 1, "
                    "'12345678000195')");
  ExecutarSQLDireto("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 1, '01')");
  ExecutarSQLDireto("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB) VALUES (1, 10)");
  ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (588, 1, '1.02')");
  ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (2631, 1, '4.02')");
  std::vector<std::vector<Variant>> pessoas, trib, terceiros, lancamentos;
  int lcto = 0;
  for (int p = 1; p <= kProdutores; ++p) {
    pessoas.push_back({p, "Produtor " + std::to_string(p), Cpf(p)});
    trib.push_back({p});
    terceiros.push_back({p, "Produtor " + std::to_string(p), Cpf(p)});
    for (int n = 1; n <= kPorProdutor; ++n) {
      ++lcto;
      lancamentos.push_back({lcto, p, lcto, 1000.0 + n});
    }
  }
  TTransacao t;
  ExecutarSQLLote("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, PRODUTRURAL, TIPOINSCR) VALUES (:P, "
                  ":N, :C, '1', 1)",
                  pessoas);
  ExecutarSQLLote("INSERT INTO PESSOATRIBPRODRURAL (CODIGOPESSOA, COMPETENCIAINICIAL, OPCAOTRIBUTACAOPRODRURAL) "
                  "VALUES (:P, DATE '2025-01-01', 1)",
                  trib);
  ExecutarSQLLote("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, FORMACALCULOIRRF) VALUES (:T, :N, :C, 1)",
                  terceiros);
  ExecutarSQLLote("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOLCTOFIS, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, "
                  "DATAEMISSAO, NUMERONF, SERIENF, BASECALCULOFUNRURAL, ALIQFUNRURAL, VALORFUNRURAL) VALUES (1, :L, "
                  "1, :P, DATE '2025-06-10', DATE '2025-06-10', :NF, '1', :B, 1.5, 15)",
                  lancamentos);
  t.Commit();
}

void ImportarProdutorRural(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  Preparar();
  // A working database has its statistics (autovacuum; Firebird's indexes
  // built on a restore); a new one gets them here.
  AtualizarEstatisticas({"LCTOFISENT", "PESSOA", "PESSOATRIBPRODRURAL", "TERCEIRO", "TERCEIROBANCO"});
  std::vector<std::vector<Variant>> linhas;
  for (int p = 1, nf = 0; p <= kProdutores; ++p)
    for (int n = 1; n <= kPorProdutor; ++n) linhas.push_back({p, n, std::to_string(++nf), 1000.0 + n});

  const char* const kInsercao =
      "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, ORIGEMDADO, "
      "DATAPGTO, NUMERO, SERIE, GPSORIGEM, VALORORIGEMGPS) VALUES (1, :T, DATE '2025-06-01', :S, 1, '01', 3, DATE "
      "'2025-06-10', :N, '1', 2, :B)";
  TMedidas tela, insercao, bloco;
  for (auto _ : state) {
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
      TnPedidoExecucao pedido;
      pedido.Tela = "TnMoxDPImportarProdutorRuralFis";
      pedido.Valores = {{"pDataInicial", "01/06/2025"}, {"pDataFinal", "30/06/2025"}, {"pOrganograma", "01"},
                        {"pCodigoImpostoIRRF", "588"},  {"pVariacaoImpostoIRRF", "1"}, {"pCodigoImpostoGPS", "2631"},
                        {"pVariacaoImpostoGPS", "1"},   {"pTipoPagamento", "1"},      {"pNotificarLancamento", "2"},
                        {"pCodigoLocalCtb", "10"},      {"pCargo", "1"},              {"pIndOpcCP1", "1;2"}};
      TnResultadoExecucao r;
      tela.Medir([&] { r = ExecutarTela(pedido); });
      const int gravados = ExecutarSQL("SELECT COUNT(*) FROM TERCEIROPGTO")->Fields(0)->AsInteger();
      if (r.Codigo != csConcluido || gravados != kProdutores * kPorProdutor) {
        state.SkipWithError(("a importação não gravou os pagamentos: " + r.Mensagem).c_str());
        return;
      }
      if (rodada == 0) Despejar(tipo == TTipoCon::PostgreSQL ? "pg" : "fb", r.Arvore);
      Esvaziar({"TERCEIROPGTOSERVICO", "TERCEIROPGTO", "TERCEIROBANCO", "SERVICOTERCEMPRESA", "CALCULOPENSAOTERC"});

      insercao.Medir([&] {
        TTransacao t;
        for (const std::vector<Variant>& l : linhas) ExecutarSQLDireto(kInsercao, Variant(l));
        t.Commit();
      });
      Esvaziar({"TERCEIROPGTO"});
      bloco.Medir([&] {
        TTransacao t;
        ExecutarSQLLote(kInsercao, linhas);
        t.Commit();
      });
      Esvaziar({"TERCEIROPGTO"});
    }
  }
  tela.Informar(state, "tela");
  insercao.Informar(state, "insert");
  bloco.Informar(state, "bloco");
  const double t = Mediana(tela.ms), i = Mediana(insercao.ms), b = Mediana(bloco.ms);
  state.counters["razao"] = i > 0 ? t / i : 0;
  state.counters["razao_bloco"] = b > 0 ? t / b : 0;
  state.counters["razao_cpu"] = Mediana(insercao.cpu) > 0 ? Mediana(tela.cpu) / Mediana(insercao.cpu) : 0;
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(ImportarProdutorRural, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportarProdutorRural, postgresql, TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

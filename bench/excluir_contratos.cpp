// Deleting 1,000 contracts of a company, each with about 200 dependent rows
// in nine tables, one contract after another through the table-copy engine
// (the table set read from the database catalogue, one transaction per
// contract), against deleting the same rows table by table with prepared
// statements (one bulk per table over all the contracts) in the same run;
// both times and their ratio are reported, on embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"

namespace {

using namespace pl;

// Excluir fills the database, times the engine, fills it again and times the bulk deletes. One
// TnCopiarTabelas object supplies the table list for the row count, the engine and the bulk
// statements, so both ways cover the same tables. The measurements leave Excluir through two maps
// keyed by connection type, which main reads after the benchmark library has finished. The second
// fill needs the first deletion to have removed its rows, since both insert the same keys.
constexpr int kContratos = 1000;

// An entry appears only when a database type really ran, so a skipped PostgreSQL case prints no
// line in main.
std::map<TTipoCon, std::pair<double, double>> tempos;  // engine, table by table (ms)
std::map<TTipoCon, int> linhasPorContrato;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// 1 + 12 + 24 + 12 + 12 + 12 + 120 + 6 + 1 = 200 rows per contract.
void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  TAutoExecBlockCommand b(&con, con.PegarTipoCon(), 1000);
  for (int c = 1; c <= kContratos; ++c) {
    // Two values serve three placeholders: :C is bound once and used for both the contract and the
    // person code.
    b.AddCommand("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                 "DATAADM) VALUES (1, :C, :C, 1, :D)",
                 Variant{c, D(2020, 1, 1)});
    for (int m = 1; m <= 12; ++m) {
      const Variant data = D(2024, m, 1);
      b.AddCommand("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
                   "(1, :C, :D, 1)",
                   Variant{c, data});
      // SEQ tells the two salaries of one date apart, which makes 24 rows over the twelve months.
      for (int s = 1; s <= 2; ++s)
        b.AddCommand("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                     "VALORSAL) VALUES (1, :C, :D, :S, 1, 3000)",
                     Variant{c, data, s});
      b.AddCommand("INSERT INTO FUNCLEGAIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOATIVFEDERAL) VALUES "
                   "(1, :C, :D, '8411600')",
                   Variant{c, data});
      b.AddCommand("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP) VALUES "
                   "(1, :C, :D, 1)",
                   Variant{c, data});
      b.AddCommand("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, :C, :P)",
                   Variant{c, m});
      for (int e = 1; e <= 10; ++e)
        b.AddCommand("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                     "VALOREVENTO) VALUES (1, :C, :P, :E, 100)",
                     Variant{c, m, e});
    }
    // These rows refer to period 1 and events 1 to 6, which the loops above have already added for
    // CALCULOEVENTO.
    for (int e = 1; e <= 6; ++e)
      b.AddCommand("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ) "
                   "VALUES (1, :C, 1, :E, 1)",
                   Variant{c, e});
    b.AddCommand("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, :C)", Variant(c));
  }
  b.ExecuteBlock();
  con.Commit(1);
}

// Adds up one COUNT per entity, so each table listed must have both key columns; a table without
// rows for the contract adds 0.
int LinhasDoContrato(const TnCopiarTabelas& ec, int contrato) {
  int n = 0;
  for (const auto& e : ec.Entidades())
    n += ExecutarSQL("SELECT COUNT(*) FROM " + e.Tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
                     Variant(contrato))
             ->Fields(0)
             ->AsInteger();
  return n;
}

void Excluir(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnCopiarTabelas ec;
  ec.AddEntityByTable("FUNCCONTRATO");
  for (const char* t : {"FUNCPERCALCULO", "CALCULOEVENTO", "CALCULORATEIO"})
    ec.AddEntity(t, {"CODIGOEMPRESA", "CODIGOFUNCCONTR"});
  for (auto _ : state) {
    Preencher(con);
    linhasPorContrato[tipo] = LinhasDoContrato(ec, 1);
    // The clock starts after the fill and the count, which the benchmark library's own time does
    // include.
    const auto t0 = std::chrono::steady_clock::now();
    for (int c = 1; c <= kContratos; ++c) {
      // The bulk deletion below reads ec.Entidades() after these calls, so it relies on Clear
      // keeping the table list.
      ec.Clear();
      ec.SetarValorFiltro("CODIGOEMPRESA", Variant(1), Variant(1));
      ec.SetarValorFiltro("CODIGOFUNCCONTR", Variant(c), Variant(c));
      ec.Executar(true, false, false);
    }
    const auto t1 = std::chrono::steady_clock::now();
    tempos[tipo].first = std::chrono::duration<double, std::milli>(t1 - t0).count();

    // The same rows again, deleted table by table with one prepared statement each.
    Preencher(con);
    // Built before t2, so that preparing the 1,000 one-value rows is not charged to the bulk
    // deletion.
    std::vector<std::vector<Variant>> chaves;
    for (int c = 1; c <= kContratos; ++c) chaves.push_back({Variant(c)});
    const auto t2 = std::chrono::steady_clock::now();
    // One transaction spans the deletes of all tables, and its commit falls inside the timed span.
    con.StartTransaction(1);
    for (const auto& e : ec.Entidades())
      ExecutarSQLLote("DELETE FROM " + e.Tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C", chaves, &con);
    con.Commit(1);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].second = std::chrono::duration<double, std::milli>(t3 - t2).count();
    state.counters["tabelas"] = static_cast<double>(ec.Entidades().size());
  }
  // Closes the connection while banco still exists; con must not be used after this.
  FecharConexao();
}

}  // namespace

BENCHMARK_CAPTURE(Excluir, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Excluir, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The ratio is engine time over bulk time: 3,000 ms against 1,500 ms prints 2.00, and a bulk
  // time of 0 prints 0.00 instead of dividing.
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d contratos de %d linhas, motor %.0f ms, tabela a tabela %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kContratos, linhasPorContrato[tipo], t.first,
                t.second, t.second > 0 ? t.first / t.second : 0.0);
  return 0;
}

// The duplicate-person screen over 10,000 persons holding 1,000 pairs of
// identical registrations (same CPF and every other column), each person
// with one contract: the run merges the identical ones and then searches and
// compares the duplicates left. The yardstick, in the same run on a fresh
// copy of the same rows, reads the person and contract rows with one SELECT
// per table and runs the same contract updates and person deletions with
// one prepared statement each in one transaction. Both times and their
// ratio are reported, on embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Dialogos.h"

namespace {

using namespace pl;

constexpr int kPessoas = 10000;
constexpr int kPares = 1000;

std::map<TTipoCon, std::pair<double, double>> tempos;  // screen, yardstick (ms)

std::string Cpf(int n) {
  char b[32];
  std::snprintf(b, sizeof b, "%03d.%03d.%03d-%02d", n / 1000000 % 1000, n / 1000 % 1000, n % 1000, n % 97);
  return b;
}

// Persons 1..10000; person 2k (k <= 1000) repeats person 2k-1.
void Preencher() {
  TnDMConexao& con = *nDMConexao();
  con.StartTransaction(1);
  ExecutarSQLDireto("DELETE FROM FUNCCONTRATO");
  ExecutarSQLDireto("DELETE FROM FUNCPESSOA");
  ExecutarSQLDireto("DELETE FROM EMPRESA");
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  TAutoExecBlockCommand b(&con, con.PegarTipoCon(), 1000);
  for (int p = 1; p <= kPessoas; ++p) {
    const int base = (p <= 2 * kPares && p % 2 == 0) ? p - 1 : p;
    b.AddCommand("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, NUMERORG, PISFUNC, DATANASC) VALUES "
                 "(:P, :N, :C, :R, :S, :D)",
                 Variant{p, "Pessoa " + std::to_string(base), Cpf(base), "RG" + std::to_string(base),
                         std::to_string(10000000000LL + base), Variant::FromDate(EncodeDate(1980, 1 + base % 12, 1))});
    b.AddCommand("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                 "DATAADM) VALUES (1, :P, :P, 1, :D)",
                 Variant{p, Variant::FromDate(EncodeDate(2020, 1, 1))});
  }
  b.ExecuteBlock();
  con.Commit(1);
}

void Unificar(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench amb(state, tipo, Preencher, "bench_unifica_", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  TnRespostasDialogo::Instancia().Adicionar("Esse processo é irreversível", "Sim");
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ExecutarTelaBench("TnMoxDPFuncPessoaUnifica", {{"pDataLimite", "01/01/2025"},
                                                   {"pUnificarIguais", "1"},
                                                   {"pIgnorarZero", "1"},
                                                   {"pCampos", "1;2;3"}});
    const auto t1 = std::chrono::steady_clock::now();
    tempos[tipo].first = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const int restantes = ExecutarSQL("SELECT COUNT(*) FROM FUNCPESSOA")->Fields(0)->AsInteger();
    state.counters["pessoas_restantes"] = restantes;
    // The search and comparison alone, on what the merge left.
    const auto t4 = std::chrono::steady_clock::now();
    ExecutarTelaBench("TnMoxDPFuncPessoaUnifica", {{"pDataLimite", "01/01/2025"},
                                                   {"pUnificarIguais", "0"},
                                                   {"pIgnorarZero", "1"},
                                                   {"pCampos", "1;2;3"}});
    state.counters["busca_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t4).count();

    // The yardstick on the same rows.
    Preencher();
    TnDMConexao& con = *nDMConexao();
    const auto t2 = std::chrono::steady_clock::now();
    auto pessoas = ExecutarSQL("SELECT * FROM FUNCPESSOA ORDER BY CODIGOFUNCPESSOA");
    auto contratos = ExecutarSQL("SELECT * FROM FUNCCONTRATO ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR");
    std::vector<std::vector<Variant>> mover, excluir;
    for (int k = 1; k <= kPares; ++k) {
      mover.push_back({Variant(2 * k - 1), Variant(2 * k)});
      excluir.push_back({Variant(2 * k)});
    }
    con.StartTransaction(1);
    ExecutarSQLLote("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = :N WHERE CODIGOFUNCPESSOA = :A", mover, &con);
    ExecutarSQLLote("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = :P", excluir, &con);
    con.Commit(1);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].second = std::chrono::duration<double, std::milli>(t3 - t2).count();
    state.counters["linhas_lidas"] = pessoas->RecordCount() + contratos->RecordCount();
  }
  TnRespostasDialogo::Instancia().Limpar();
}

}  // namespace

BENCHMARK_CAPTURE(Unificar, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Unificar, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d pessoas, %d pares iguais: tela %.0f ms, referência %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kPessoas, kPares, t.first, t.second,
                t.second > 0 ? t.first / t.second : 0.0);
  return 0;
}

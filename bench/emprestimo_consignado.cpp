// The worker-credit loan import for 10,000 loans of one company: the screen
// reads the file (matching every employer and worker) and persists it (the
// checking pass and the writing pass), against a yardstick that reads the
// same file and the same establishment, contract and voucher rows with one
// SELECT per table and inserts the same 10,000 vouchers and instalments with
// one prepared statement per table in one transaction. On embedded Firebird
// and, when FOLHA_PG names a server, on PostgreSQL. Reported: both times and
// their ratio (aim: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

using namespace pl;

namespace {

using Relogio = std::chrono::steady_clock;
// Counts the workers, the contracts and the file lines alike. Preencher, Arquivo and Direto each
// run f from 1 to this number, so line f of the file belongs to worker f and contract f.
constexpr int kEmprestimos = 10000;

// The clock is steady, so a change of the system time during a run cannot distort the difference.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// The base keeps the result at 11 digits for every f in use: 1 gives 10000000001 and 10000 gives
// 10000010000. The LL is needed because the sum does not fit 32 bits. Arquivo repeats the same
// expression, and both must change together or the workers in the file no longer match.
std::string Cpf(int f) { return std::to_string(10000000000LL + f); }

// Seeds one company with its workers in a single transaction. The establishment's registration
// starts with 12345678, the number each file line carries and the prefix Direto searches for, and
// voucher type 7 is the one the screen is given.
void Preencher() {
  TTransacao t;
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'M', "
           "'12345678000190')",
           "INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, DESCRTIPOVALE, TPDESC) VALUES (1, 7, 'C', 1)",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 3, 1, "
           "DATE '2025-03-01')",
       })
    ExecutarSQLDireto(sql);
  // Person and contract share the number f, which lets Direto use its line counter as the contract
  // code.
  std::vector<std::vector<Variant>> pessoas, contratos;
  for (int f = 1; f <= kEmprestimos; ++f) {
    pessoas.push_back({f, "Trabalhador " + std::to_string(f), Cpf(f)});
    contratos.push_back({f, f, "M" + std::to_string(f)});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:A, :B, :C)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, :A, :B, 1, DATE '2020-01-01', 101, :C)",
                  contratos);
  t.Commit();
  // PostgreSQL plans queries from collected statistics, which may still describe nearly empty
  // tables right after a bulk insert; ANALYZE refreshes them before anything is timed.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO"}) ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

std::string Arquivo() {
  std::string c = "cabecalho\r\n";
  for (int f = 1; f <= kEmprestimos; ++f)
    c += "341;Banco;C-" + std::to_string(f) + ";" + std::to_string(10000000000LL + f) + ";M" + std::to_string(f) +
         ";1;CNPJ;12345678;T;E;10/01/2025;31/12/2025;02/2025;11/2025;10;150.25;\"1,502.50\";1,400.00;3;1;101;E;"
         "03/2025\r\n";
  return c;
}

// The results of the three SELECTs are dropped, since only their cost counts. The file decides how
// many rows are written, while the values repeat the constants of Arquivo, so a change there has
// to be carried over here.
void Direto(const std::string& arquivo) {
  std::istringstream in(LerArquivo(arquivo));
  TTransacao t;
  ExecutarSQL("SELECT CODIGOEMPRESA, INSCRFEDERAL FROM ESTAB WHERE INSCRFEDERAL LIKE '12345678%'");
  ExecutarSQL("SELECT F.CODIGOFUNCCONTR, F2.NOMEFUNC, F2.CPFFUNC, F.MATRICULAESOCIAL, F.CATEGESOCIAL FROM FUNCCONTRATO "
              "F JOIN FUNCPESSOA F2 ON F2.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1");
  ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAVALE, SEQ, INSTFINANC, NRDOC FROM VALE WHERE CODIGOEMPRESA = 1");
  std::vector<std::vector<Variant>> vales, parcelas;
  std::string l;
  // The header has to be consumed here: with its carriage return it is 10 characters long, so the
  // length test below would let it through as a loan and shift every contract number by one.
  std::getline(in, l);
  int f = 0;
  const Variant dataVale = Variant::FromDate(EncodeDate(2025, 1, 10));
  while (std::getline(in, l)) {
    // getline cuts at the line feed only, so an empty line may still hold a carriage return; a
    // test on length skips it where a test for emptiness would not.
    if (l.size() < 10) continue;
    ++f;
    // The values follow the order of :A to :L in the INSERT below. The date 10/01/2025 goes in
    // twice, as DATAVALE and as COMPETINICIAL.
    vales.push_back({f, dataVale, 1, 7, 2, dataVale, 341, "C-" + std::to_string(f), 10, 150.25, 1502.5, 1400.0});
    // One instalment per voucher, for March 2025, the competence at the end of each file line,
    // although TOTALPARCELAS says 10.
    parcelas.push_back({f, dataVale, 1, 1, Variant::FromDate(EncodeDate(2025, 3, 1)), 150.25, 2});
  }
  ExecutarSQLLote("INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, ORIGEMDADO, "
                  "COMPETINICIAL, INSTFINANC, NRDOC, TOTALPARCELAS, VALORPARCELA, VALOREMPRESTIMO, VALORLIBERADO) "
                  "VALUES (1, :A, :B, :C, :D, :E, :F, :G, :H, :I, :J, :K, :L)",
                  vales);
  ExecutarSQLLote("INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, TIPODESCONTO, COMPET, "
                  "VALORPARCELA, ORIGEMDADO) VALUES (1, :A, :B, :C, :D, :E, :F, :G)",
                  parcelas);
  t.Commit();
}

// With FOLHA_BENCH_VALORES naming a file prefix, every voucher and
// instalment row the screen wrote, in key order, goes to "<prefix>.fb" or
// "<prefix>.pg" (to compare two builds).
void GravarLinhas(TTipoCon tipo) {
  const char* prefixo = std::getenv("FOLHA_BENCH_VALORES");
  if (prefixo == nullptr) return;
  std::string texto;
  // Sorting by key makes the text independent of the order in which rows were written, so two
  // dumps can be compared line by line.
  for (const char* sql : {"SELECT * FROM VALE ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ",
                          "SELECT * FROM VALEPARCELA ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET"}) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The separator goes before each field except the first, so three fields give a|b|c with no
      // trailing bar.
      for (int i = 0; i < ds->FieldCount(); ++i) texto += (i ? "|" : "") + ds->Fields(i)->AsString();
      texto += "\n";
    }
  }
  GravarConteudoEmArquivo(std::string(prefixo) + (tipo == TTipoCon::PostgreSQL ? ".pg" : ".fb"), texto);
}

// Each round runs the screen and then the yardstick, both on emptied voucher tables and on the
// same file. Only the stretches between inicio and Ms count; the deletes, the dump and the row
// count stay outside them.
void Emprestimos(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-econsig-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const std::string arquivo = (ambiente.Pasta() / "emprestimos.csv").string();
  GravarConteudoEmArquivo(arquivo, Arquivo());
  double tTela = 0, tDireto = 0;
  int voltas = 0, gravados = 0;
  for (auto _ : state) {
    // Instalments go before the vouchers whose key they carry.
    ExecutarSQLDireto("DELETE FROM VALEPARCELA");
    ExecutarSQLDireto("DELETE FROM VALE");
    auto inicio = Relogio::now();
    // Creating and destroying the screen are inside the measured time, as are reading and
    // persisting the file.
    TnComponent* dm = CriarDMNovo("TnMoxDPImportacaoeConsignado");
    auto* t = dynamic_cast<TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"pCodigoEmpresa", "1"}, {"pCompet", "3"}, {"pCodigoTipoVale", "7"}, {"pArquivoAbrir", arquivo}})
      t->SetControlValues(a, v);
    t->Executar();
    // Executar has to come first, because the click persists what the screen has read.
    t->GetForm().ClicarBotao("nActPersistirDados");
    DestruirDMDefinitivo(dm);
    tTela += Ms(inicio);
    // Must stay between the end of the screen's timing and the deletes below, while its rows still
    // exist. One round is enough, as each starts from the same data.
    if (voltas == 0) GravarLinhas(tipo);
    // Counts what the screen wrote, before it is deleted; one instalment per loan makes 10,000.
    gravados = ExecutarSQL("SELECT COUNT(*) FROM VALEPARCELA")->Fields(0)->AsInteger();
    ExecutarSQLDireto("DELETE FROM VALEPARCELA");
    ExecutarSQLDireto("DELETE FROM VALE");
    inicio = Relogio::now();
    Direto(arquivo);
    tDireto += Ms(inicio);
    ++voltas;
  }
  state.counters["parcelas"] = gravados;
  // Times are averages per round, while the ratio uses the totals, which gives the same quotient:
  // totals of 800 and 400 ms over 2 rounds show 400, 200 and 2.
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["direto_ms"] = tDireto / voltas;
  state.counters["razao"] = tDireto > 0 ? tTela / tDireto : 0;
}

void BM_EmprestimoConsignadoFirebird(benchmark::State& s) { Emprestimos(s, TTipoCon::FireBird); }
void BM_EmprestimoConsignadoPostgreSQL(benchmark::State& s) { Emprestimos(s, TTipoCon::PostgreSQL); }
// The round count is fixed, so the library does not choose one itself. Its own time column spans
// both roads and the deletes, so the comparison is to be read from the counters.
BENCHMARK(BM_EmprestimoConsignadoFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EmprestimoConsignadoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

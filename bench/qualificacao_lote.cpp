// The cadastral qualification batch screen, as the host runs it: the export
// of 10,000 persons (5,000 employees, 5,000 third parties) with their
// pending rows, then the import of a return file of 10,000 lines, against a
// yardstick that reads the same person, contract and third-party rows with
// one SELECT per table, writes and reads the same bytes with the plain file
// stream and writes the same pending and result rows, with their deletes,
// through statements prepared once in one transaction. Reported: both times
// and their ratio (aim: at most 3), on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

// The export therefore covers 2 x 5,000 = 10,000 persons, and the return file has as many lines.
constexpr int kPessoas = 5000;  // of each cadastre

struct TTempos {
  double Exportar = 0, Importar = 0, Regua = 0;
};
// Filled by Qualificar and printed by main once the benchmarks are over. A database that was
// skipped for want of a server gets no entry.
std::map<TTipoCon, TTempos> tempos;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Pads with zeros on the left: Num(7, 3) gives "007". The number must not have more than w digits,
// because w - s.size() is unsigned and would wrap round to a huge length.
std::string Num(long long v, int w) {
  std::string s = std::to_string(v);
  return std::string(w - s.size(), '0') + s;
}

// Fills company 1 with one contract per person. The four number ranges, from 10000000001,
// 20000000001, 30000000001 and 40000000001, keep the CPF and PIS of employees and third parties
// apart; Retorno builds its lines from the same ranges, so the two must change together.
void Preparar() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
  std::vector<std::vector<Variant>> p, c, te;
  for (int i = 1; i <= kPessoas; ++i) {
    p.push_back({i, "Pessoa " + std::to_string(i), Num(10000000000LL + i, 11), Num(20000000000LL + i, 11)});
    c.push_back({i, i});
    te.push_back({i, "Terceiro " + std::to_string(i), Num(30000000000LL + i, 11), Num(40000000000LL + i, 11)});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) VALUES (:P, :N, "
                  ":C, :S, DATE '1990-01-01')",
                  p);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :F, :P, 1, DATE '2020-01-01')",
                  c);
  ExecutarSQLLote("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, PISTERC, DATANASC) VALUES (:T, :N, :C, :S, "
                  "DATE '1990-01-01')",
                  te);
  t.Commit();
}

// Builds the return file in memory, an employee line and a third-party line in turn for each i.
std::string Retorno() {
  std::string r;
  auto linha = [&](const std::string& cpf, const std::string& nis, int i) {
    r += cpf + ";" + nis + ";NOME;01011990";
    // Writes 17 flags. Only when i is a multiple of 3 is one of them 1, at position i % 17: i = 3
    // sets the fourth, i = 51 the first, and i = 4 none. That gives 1,666 flagged lines in each
    // cadastre.
    for (int k = 0; k < 17; ++k) r += (k == i % 17 && i % 3 == 0) ? ";1" : ";0";
    r += ";\r\n";
  };
  for (int i = 1; i <= kPessoas; ++i) {
    linha(Num(10000000000LL + i, 11), Num(20000000000LL + i, 11), i);
    linha(Num(30000000000LL + i, 11), Num(40000000000LL + i, 11), i);
  }
  return r;
}

// The yardstick: the same rows read, the same bytes written and read, the
// same deletes and inserts prepared once.
void Regua(const std::filesystem::path& pasta) {
  auto func = ExecutarSQL("SELECT FC.CODIGOFUNCPESSOA, FC.DATADEM FROM FUNCCONTRATO FC");
  auto pes = ExecutarSQL("SELECT CPFFUNC, PISFUNC, NOMEFUNC, DATANASC, CODIGOFUNCPESSOA FROM FUNCPESSOA");
  auto terc = ExecutarSQL("SELECT CPFTERC, PISTERC, NOMETERC, DATANASC, CODIGOTERC FROM TERCEIRO");
  std::string texto;
  for (auto* ds : {pes.get(), terc.get()})
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string n = ds->Fields(2)->AsString();
      // Fixed width: shorter names are filled with blanks to 60 characters and longer ones would
      // be cut. The birth date below can be a constant because Preparar gives everyone the same
      // one.
      n.resize(60, ' ');
      texto += ds->Fields(0)->AsString() + ";" + ds->Fields(1)->AsString() + ";" + n + ";01011990\r\n";
    }
  { std::ofstream(pasta / "regua.txt", std::ios::binary) << texto; }
  std::stringstream lido;
  lido << std::ifstream(pasta / "regua.txt", std::ios::binary).rdbuf();
  // Uses both the bytes read back and the contract rows, so that neither read can be optimized
  // away.
  benchmark::DoNotOptimize(lido.str().size() + func->RecordCount());
  const Variant hoje = Variant::FromDate(DataAtual());
  std::vector<std::vector<Variant>> delF, delT, insF, insT;
  for (int i = 1; i <= kPessoas; ++i) {
    delF.push_back({i, hoje});
    delT.push_back({i, hoje});
    // Each row has 21 values: key, date, 17 times -1, an empty text and the status 3 at index 20.
    // Both tables can share the row because their keys both run from 1 to 5,000.
    std::vector<Variant> v{i, hoje};
    for (int k = 0; k < 17; ++k) v.emplace_back(-1);
    v.emplace_back(std::string());
    v.emplace_back(3);
    insF.push_back(v);
    insT.push_back(v);
  }
  // Each pass commits on its own. The rows of the first pass carry today's date, so the deletes of
  // the second remove them before the results go in under the same keys.
  for (int vez = 0; vez < 2; ++vez) {  // the pending rows, then the results
    TTransacao t;
    ExecutarSQLLote("Delete from ESOCIALQUALIF where CODIGOFUNCPESSOA = :p and ((DATA = :d) or (Status = 3))", delF);
    ExecutarSQLLote("Delete from ESOCIALQUALIFTERC where CODIGOTERC = :p and ((DATA = :d) or (Status = 3))", delT);
    ExecutarSQLLote("eSocialQualifFuncIns", insF);
    ExecutarSQLLote("eSocialQualifTercIns", insT);
    t.Commit();
    for (auto* l : {&insF, &insT})
      for (auto& v : *l) v[20] = Variant(1);
  }
}

void Qualificar(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  // Leaves before the plugin, the folder or the entry in tempos exists, so there is nothing to
  // undo.
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  Preparar();
  // The process number keeps simultaneous runs apart. The Firebird and PostgreSQL runs of one
  // process share the name, which works because each removes the folder at its end.
  const auto pasta = std::filesystem::temp_directory_path() / ("bench_qualif_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  { std::ofstream(pasta / "retorno.txt", std::ios::binary) << Retorno(); }
  TTempos& t = tempos[tipo];
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialQualifArq";
    // Type 0 exports and type 1, further down, imports; "1;2" asks for both cadastres.
    p.Valores = {{"pTipoGeracao", "0"}, {"pCadastros", "1;2"}, {"pEmpresas", "1"}, {"pDiretorio", pasta.string()}};
    auto inicio = Relogio::now();
    TnResultadoExecucao r = ExecutarTela(p);
    t.Exportar = Ms(inicio);
    // Replaces the whole list, so none of the export's values reach the import.
    p.Valores = {{"pTipoGeracao", "1"}, {"pNomeArquivo", (pasta / "retorno.txt").string()}};
    inicio = Relogio::now();
    r = ExecutarTela(p);
    t.Importar = Ms(inicio);
    if (r.Codigo != csConcluido) {
      state.SkipWithError(r.Mensagem.c_str());
      break;
    }
    // Empties both tables outside the timed stretches, so the yardstick does not start with the
    // rows the screen left behind.
    ExecutarSQLDireto("DELETE FROM ESOCIALQUALIF");
    ExecutarSQLDireto("DELETE FROM ESOCIALQUALIFTERC");
    inicio = Relogio::now();
    Regua(pasta);
    t.Regua = Ms(inicio);
  }
  const double tela = t.Exportar + t.Importar;
  state.counters["tela_ms"] = tela;
  state.counters["regua_ms"] = t.Regua;
  // Regua is still 0 when a failed import left the loop early; the ratio is then reported as 0
  // instead of dividing by it.
  state.counters["razao"] = t.Regua > 0 ? tela / t.Regua : 0;
  std::filesystem::remove_all(pasta);
  // Cleanup runs against the order of the setup: folder, variables, plugin and, last, the
  // connection.
  LimparExternalVars();
  DescarregarPlugin(modulo);
  FecharConexao();
}

}  // namespace

// One iteration is enough for the summary too: each further pass would overwrite the times in
// tempos, and only the last would be printed.
BENCHMARK_CAPTURE(Qualificar, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Qualificar, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

// Written out instead of using BENCHMARK_MAIN because the summary has to come after the runs.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: exportação de %d pessoas %.0f ms, importação do retorno %.0f ms; régua %.0f ms; razão %.1f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", 2 * kPessoas, t.Exportar, t.Importar,
                t.Regua, t.Regua > 0 ? (t.Exportar + t.Importar) / t.Regua : 0.0);
  return 0;
}

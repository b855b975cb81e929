// The eSocial import of a folder: 10,000 files (the S-1200 and S-1210 of
// 4,940 employees and 120 S-1299 closings) imported in workspace mode by the
// folder reader, as the import screens run it. Yardstick in the same run:
// the same files listed, read and parsed, the staged rows of the same keys
// read with one SELECT per table, the same staging rows inserted through
// statements prepared once in one transaction (undone after), and the same
// files moved with plain renames. Both times and their ratio, on embedded
// Firebird and, when FOLHA_PG names a server, on PostgreSQL. With
// FOLHA_BENCH_DESPEJO naming a prefix, the rows the screen left are dumped
// (bench/DespejoTabelas.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/ArquivosPeriodicoseSocial.h"
#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/ListaArquivosImportacao.h"
#include "platform/files/XmlDocument.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"

namespace {

namespace fs = std::filesystem;
using namespace bench_esocial;
using Linha = std::vector<pl::Variant>;

// Two files per employee plus the closings: 2 * 4,940 + 120 = 10,000, the total checked after the
// import.
const int kEmpregados = 4940, kFechamentos = 120;

// Builds the placeholder list of an INSERT: Marcas(3) gives ":C0, :C1, :C2". The number passed
// must match both the columns named in the statement and the values in each row.
std::string Marcas(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ", :C" : ":C") + std::to_string(i);
  return s;
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. Binary
// mode writes the text with its line ends untouched.
void Gravar(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }

void Pasta(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  // Company 1 and its establishment are in place before the screen runs. The establishment's
  // number starts with 12345678, the NRINSC that the yardstick's pay and payment rows carry.
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // The process id in the name keeps two runs on the same machine from deleting each other's
  // files.
  const fs::path raiz = fs::temp_directory_path() / ("bench_pasta_esocial_" + std::to_string(::getpid()));
  // Each side has its own copy of the files, so the yardstick finds its set whole whatever the
  // import did with the other.
  const fs::path dir = raiz / "xml", regua = raiz / "regua";
  double tempo = 0, tempoRegua = 0;
  int arquivos = 0;
  // The framework's timer is not paused in this loop, so its milliseconds also take in writing the
  // files, the dump and the yardstick. The figures to compare are the counters set at the end,
  // taken from t0-t1 and t2-t3.
  for (auto _ : state) {
    fs::remove_all(raiz);
    fs::create_directories(dir);
    fs::create_directories(regua);
    for (int i = 0; i < kEmpregados; ++i) {
      // The first letter of the name tells the kind (r for S-1200, p for S-1210, f for S-1299) and
      // the rest is the index. The yardstick reads both back from the name, so the pattern must
      // stay the same in the two folders.
      Gravar(dir / ("r" + std::to_string(i) + ".xml"), Arquivo(i));
      Gravar(dir / ("p" + std::to_string(i) + ".xml"), ArquivoS1210(i));
      Gravar(regua / ("r" + std::to_string(i) + ".xml"), Arquivo(i));
      Gravar(regua / ("p" + std::to_string(i) + ".xml"), ArquivoS1210(i));
    }
    for (int i = 0; i < kFechamentos; ++i) {
      Gravar(dir / ("f" + std::to_string(i) + ".xml"), ArquivoS1299(i));
      Gravar(regua / ("f" + std::to_string(i) + ".xml"), ArquivoS1299(i));
    }
    const auto t0 = std::chrono::steady_clock::now();
    // The interval opened at t0 includes creating and destroying the screen, not only Executar.
    // The class name and "BenchPasta" given here are the pair DestruirDM needs later.
    auto* tela = dynamic_cast<staffdesk::TnMoxDPImportacaoeSocialLerArquivos*>(
        pl::CriarDM("TnMoxDPImportacaoeSocialLerArquivos", nullptr, "BenchPasta"));
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    // The parameters are given as text, as a form would hold them, and must be set before
    // Executar. pEventos names the three kinds written above.
    for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{
             {"pCodigoEmpresa", "1"}, {"pEventos", "1200;1210;1299"}, {"pDiretorio", dir.string()},
             {"pAreaTrabalhoImportacao", "1"}, {"pLimparArquivosTemporarios", "0"},
             {"pImportacaoAutomatizada", "1"}, {"pCodigoEmpresaDownload", "1"}})
      tela->Item(k).SetAsString(v);
    tela->Executar();
    // Both counts are read before DestruirDM, after which tela no longer points to a live screen.
    arquivos = tela->ArquivosListados();
    const int falhas = tela->ArquivosComFalha();
    pl::DestruirDM("TnMoxDPImportacaoeSocialLerArquivos", "BenchPasta");
    const auto t1 = std::chrono::steady_clock::now();
    tempo = std::chrono::duration<double>(t1 - t0).count();
    // A time counts only if every file was listed and none failed; a run that skipped files would
    // look faster than it is.
    if (falhas != 0 || arquivos != 2 * kEmpregados + kFechamentos) state.SkipWithError("arquivos não importados");
    // Taken before the yardstick starts and outside both timed intervals.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tabelas" : "pg.tabelas");

    const auto t2 = std::chrono::steady_clock::now();
    pl::TnGeradorListaArquivosImportacao listador;
    const std::vector<std::string> lista = listador.Exec({regua.string(), {".xml"}, {"importados"}});
    std::vector<Linha> remun, dmdev, itens, pagtos, deps, fechs;
    for (const std::string& caminho : lista) {
      pl::TnXMLDocument d;
      d.LoadFromText(pl::LerArquivo(caminho));
      // Keeps the compiler from dropping the parse. The rows below are built from constants and
      // the file's index, so nothing else uses the document.
      benchmark::DoNotOptimize(d.DocumentElement());
      const std::string nome = fs::path(caminho).stem().string();
      // For "r17.xml" the stem is "r17" and the index 17. A name without digits after its first
      // letter would make std::stoi throw.
      const int i = std::stoi(nome.substr(1));
      const std::string cpf = Cpf(i);
      if (nome[0] == 'r') {
        remun.push_back({1, 1, "ID", cpf, "12345678", "2024-03", 1, 7, pl::Variant::FromDate(45384.3)});
        dmdev.push_back({1, 1, cpf, "2024-03", "FOLHA1", 101, "ID"});
        // Two establishments by three pay items, six rows per employee and 29,640 in all. The
        // inscription ends in the establishment's number: 12345678000191 and 12345678000192.
        for (int e = 1; e <= 2; ++e)
          for (int r = 1; r <= 3; ++r)
            itens.push_back({1, 1, "ID", cpf, "2024-03", "FOLHA1", 1, "1234567800019" + std::to_string(e),
                             "LOT" + std::to_string(e), "M" + std::to_string(i), "R" + std::to_string(r), "T1", 1.0,
                             1500.5, 0});
      } else if (nome[0] == 'p') {
        // Two payments per S-1210, one for each statement of pay, and below them two dependents:
        // 9,880 rows in each of the two tables.
        for (const char* dm : {"FOLHA1", "ADTO1"})
          pagtos.push_back({1, "ID", cpf, "12345678", dm, pl::Variant::FromDate(45356), 1, "1.2", "2024-03", 1,
                            "2024-02", 2500.75, 0, pl::Variant::FromDate(45384.3), 12});
        for (const char* dep : {"22233344405", "33344455506"})
          deps.push_back({1, "ID", cpf, "2024-03", "12345678", pl::Variant::Null(), dep, pl::Variant::FromDate(42000),
                          "Bia"});
      } else {
        fechs.push_back({1, Periodo(i), "ID", "87654321", 1, "S", "S"});  // beside the staged rows (key)
      }
    }
    // The tables hold what the screen has just staged, so these reads go over a full set of rows.
    // The count is passed to DoNotOptimize so that the result is used.
    for (const char* t : {"IMPXMLREMUNERACAO", "IMPXMLDMDEVTRAB", "IMPXMLINFOPERAPUR", "IMPXMLPAGAMENTOS",
                          "IMPXMLPAGAMENTOSDEP", "IMPXMLFECHAMENTO"}) {
      auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + t + " WHERE CODIGOEMPRESA = 1");
      benchmark::DoNotOptimize(ds->RecordCount());
    }
    {
      // No Commit follows, so the time measured here is that of the inserts and of undoing them.
      pl::TTransacao tr(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLREMUNERACAO (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, NRINSC, "
                          "PERAPUR, TPINSC, SEQIMPORTACAO, DTHORAPROCESSAMENTO) VALUES (" + Marcas(9) + ")",
                          remun);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLDMDEVTRAB (CODIGOEMPRESA, INDAPURACAO, CPFTRAB, PERAPUR, IDEDMDEV, "
                          "CODCATEG, IDEVENTO) VALUES (" + Marcas(7) + ")",
                          dmdev);
      // The widest rows together with the payments: 15 columns, 15 marks and 15 values pushed into
      // itens, in the same order.
      pl::ExecutarSQLLote("INSERT INTO IMPXMLINFOPERAPUR (CODIGOEMPRESA, INDAPURACAO, IDEVENTO, CPFTRAB, PERAPUR, "
                          "IDEDMDEV, TPINSC, NRINSC, CODLOTACAO, MATRICULA, CODRUBR, IDETABRUBR, QTDRUBR, VRRUBR, "
                          "INDAPURIR) VALUES (" + Marcas(15) + ")",
                          itens);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLPAGAMENTOS (CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, IDEDMDEV, DTPGTO, "
                          "INDRETIF, NRRECIBO, PERAPUR, TPPGTO, PERREF, VRLIQ, SEQIMPORTACAO, DTHORAPROCESSAMENTO, "
                          "VERSAOLEIAUTE) VALUES (" + Marcas(15) + ")",
                          pagtos);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLPAGAMENTOSDEP (CODIGOEMPRESA, IDEVENTO, CPFTRAB, PERAPUR, NRINSC, DTLAUDO, "
                          "CPFDEP, DTNASCTO, NOME) VALUES (" + Marcas(9) + ")",
                          deps);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLFECHAMENTO (CODIGOEMPRESA, PERAPUR, IDEVENTO, NRINSC, INDAPURACAO, "
                          "EVTREMUN, EVTPGTOS) VALUES (" + Marcas(7) + ")",
                          fechs);
    }  // undone: the yardstick leaves the staged rows as the run wrote them
    fs::create_directories(regua / "Importados");
    // Works from the list made before the folder "Importados" existed. Source and target are both
    // under regua, so a rename moves the file without copying it; a failure throws and ends the
    // run.
    for (const std::string& caminho : lista) fs::rename(caminho, regua / "Importados" / fs::path(caminho).filename());
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  fs::remove_all(raiz);
  state.counters["arquivos"] = arquivos;
  state.counters["importacao_s"] = tempo;
  state.counters["regua_s"] = tempoRegua;
  // Above 1 the import took longer than the yardstick: 6 s against 4 s gives 1.5. It stays 0 when
  // no yardstick time was taken.
  state.counters["razao"] = tempoRegua > 0 ? tempo / tempoRegua : 0;
  // The active company was set as a process-wide value, so it is cleared before another benchmark
  // runs in the same process.
  pl::LimparExternalVars();
}

BENCHMARK_CAPTURE(Pasta, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pasta, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

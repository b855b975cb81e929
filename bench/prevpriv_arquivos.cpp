// The three private-pension fund files of a plan of 10,000 participants
// (registration, financial movement, earnings and deductions), with the
// snapshots of the simulated runs already written, against a yardstick that
// reads the same participant, dependant, contribution and event rows with one
// SELECT per table, loads the same two snapshot files and writes the same
// bytes (the same 600-, 135- and 60-character lines) with the plain one-byte
// stream. On embedded Firebird and, when FOLHA_PG names a server, on
// PostgreSQL. Reported: both times, their ratio (aim: at most 2) and the
// bytes written. The simulated runs themselves are the calculation's own
// benchmark.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivDadosCadastrais.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivMovFinanceiros.h"
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivProventosDescontos.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Sizes the tables and the snapshots alike: codes run from 1 to this number in both, so each
// snapshot row has a contract with the same code in the database.
constexpr int kParticipantes = 10000;

// The steady clock does not move when the system time is set, so a difference can't come out
// negative; the double keeps fractions of a millisecond.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Fills the database inside one transaction, the small lookup tables first and then the bulk rows,
// person before contract and contract before the rows that carry its code. Company 1, plan 1,
// period 10, code 12 and January 2021 are repeated as literals in GerarArquivos and in the
// parameters in Arquivos, so a change here has to be made there too.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, CODIGOPREVPRIVADA, PERCPATROCINA, "
                    "CODIGOPATROCINADORA) VALUES (1, 1, 50, 12)");
  ExecutarSQLDireto("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
  ExecutarSQLDireto("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 1, 'Sao Paulo')");
  ExecutarSQLDireto("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (7, 'SINDCOM')");
  ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
                    "VALUES (1, 10, 1, DATE '2021-01-01')");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL, "
                    "INSSMENSALEMP, REFEREVENTO) VALUES (100, 'Salário', 1, '01.01.01', 1, 1, 1)");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL, "
                    "INSSMENSALEMP, REFEREVENTO) VALUES (200, 'Desconto', 3, '02.01.01', 0, 0, 3)");
  ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, INSSMENSAL, "
                    "INSSMENSALEMP, REFEREVENTO) VALUES (300, 'Previdência', 1, '97.10.22', 0, 0, 1)");
  // Ties event 300, and neither 100 nor 200, to plan 1.
  ExecutarSQLDireto("INSERT INTO CFGPREVPRIVADAEVENTO (CODIGOEMPRESA, CODIGOPREVPRIVADA, CODIGOEVENTO, "
                    "TIPOCONTRIBUICAO, CONTRIBUI, DEBITOCREDITO) VALUES (1, 1, 300, '01', 'SN', 'D')");
  // Rows are collected here and sent as batches below. The values of a row stand in the order of
  // the placeholders :A, :B, :C and so on; um, with the contract code alone, serves the four
  // inserts that take nothing but :A.
  std::vector<std::vector<Variant>> pessoas, contratos, um, deps, eventos;
  for (int f = 1; f <= kParticipantes; ++f) {
    // The offsets keep widths constant: participant 1 becomes "PARTICIPANTE 100001" with CPF
    // 10000000001, and even participant 10,000 still has six and eleven digits. The LL suffix
    // makes the sum 64-bit.
    pessoas.push_back({f, "PARTICIPANTE " + std::to_string(100000 + f), std::to_string(10000000000LL + f)});
    // Contract code and person code are the same number, so a join between the two tables pairs
    // each contract with exactly one person.
    contratos.push_back({f, f});
    um.push_back({f});
    deps.push_back({f, "DEPENDENTE " + std::to_string(100000 + f)});
    // Three event rows per participant, 30,000 in all, in the order contract, event, base,
    // reference, value. The remainders vary the values: participant 123 gets 3023 for event 100,
    // 103 for event 200 and 154 for event 300.
    eventos.push_back({f, 100, 0.0, 30.0, 3000.0 + f % 100});
    eventos.push_back({f, 200, 0.0, 12.5, 100.0 + f % 10});
    eventos.push_back({f, 300, 3000.0, 5.0, 150.0 + f % 7});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, NACIONALIDADE, "
                  "ESTADOCIVIL, CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, BAIRRO, SIGLAESTADO, CEP, CODIGOMUNIC, "
                  "GRAUINSTR) VALUES (:A, :B, :C, DATE '1980-05-10', '1', 10, '1', 1, 'das Flores', '10', "
                  "'Centro', 'SP', '01234-567', 1, '7')",
                  pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, MODOPGTO) VALUES (1, :A, :B, 1, "
                  "DATE '2010-02-01', 341, 1234, '98765-4', 2)",
                  contratos);
  ExecutarSQLLote("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
                  "VALUES (1, :A, DATE '2010-02-01', 7)",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCPREVPRIVADA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPREVPRIVADA, MATRICULA, "
                  "MATRICULAPATROC, CODIGOORGAOPAG, CODIGOLOTADO, TVPADMIN) VALUES (1, :A, 1, '77', 9, 3, 4, 1)",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCPREVPRIVADADET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATA, PERCENTUALREG, "
                  "PERCENTUALFAC, PERCENTUALESP, VALOREXTRA) VALUES (1, :A, DATE '2020-01-01', 5, 0, 0, 0)",
                  um);
  ExecutarSQLLote("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB) "
                  "VALUES (1, :A, DATE '2015-01-01', 0)",
                  um);
  ExecutarSQLLote("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, PARENTESCO, NOMEDEPEND, "
                  "DATANASC, SEXO, FORMACONTROLEIR, IDADELIMIR, ESTADOCIVIL, GRAUINSTR) VALUES (1, :A, 1, 1, :B, "
                  "DATE '2010-01-01', '2', 1, 21, 1, '5')",
                  deps);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, :A, 10, :B, :C, :D, :E)",
                  eventos);
  t.Commit();
  // PostgreSQL plans with table statistics, which a fresh bulk load leaves missing until
  // autovacuum gets to it; collecting them here, after the commit, keeps the query plans from
  // depending on that timing.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCSINDICATO", "FUNCPREVPRIVADA", "FUNCPREVPRIVADADET",
                               "FUNCADICIONAL", "DEPENDENTE", "CALCULOEVENTO", "EVENTO"})
      ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// The two snapshots of the simulated runs.
void GravarSnapshots(const fs::path& pasta) {
  TnClientDataSet calc;
  // Field order matters: AppendRecord below passes bare values, matched to the fields by position,
  // and CreateDataSet comes only after the last AddField.
  for (const char* n : {"CodigoEmpresa", "CodigoFuncContr", "CodigoPerCalculo", "CodigoEvento"})
    calc.AddField(n, ftInteger);
  for (const char* n : {"BaseEvento", "ReferEvento", "ValorEvento"}) calc.AddField(n, ftFloat);
  calc.CreateDataSet();
  TnClientDataSet prov;
  prov.AddField("CodigoEmpresa", ftInteger);
  prov.AddField("CodigoFuncContr", ftInteger);
  prov.AddField("MediaHoraExtra", ftFloat);
  prov.AddField("MediaValorVar", ftFloat);
  prov.CreateDataSet();
  for (int f = 1; f <= kParticipantes; ++f) {
    // Events 100 and 300 get a snapshot row, event 200 none. The values are not those of
    // CALCULOEVENTO: participant 123 has 3123 here for event 100 against 3023 in the table.
    calc.AppendRecord({1, f, 10, 100, 0.0, 30.0, 3100.0 + f % 100});
    calc.AppendRecord({1, f, 10, 300, 3100.0, 5.0, 155.0});
    prov.AppendRecord({1, f, 10.25, 5.5});
  }
  // Regua loads both snapshots by these same names, and the financial movement generator is given
  // the folder that holds them.
  calc.SaveToFile((pasta / "CalcEvento.xml").string());
  prov.SaveToFile((pasta / "CalcProv13.xml").string());
}

// The position is shared: index 0 is registration, 1 financial movement and 2 earnings and
// deductions, in GerarArquivos, in gMs and in the line lists given to Regua.
const char* const kArquivos[] = {"INPES12.txt", "INFIFI12.txt", "INPRDE12.txt"};

// Milliseconds of each file of the last generation.
double gMs[3] = {0, 0, 0};

// Writes the three files one after the other. Each data object receives the generator in its
// constructor and is not named again, yet it has to exist when g.Execute() runs. The inner blocks
// destroy both objects before the clock is read, so each time includes their teardown.
void GerarArquivos(const fs::path& pasta, const fs::path& xml) {
  const TDateTime compet = EncodeDate(2021, 1, 1);
  auto inicio = Relogio::now();
  {
    TGeneratorFile g;
    g.SetPath(pasta.string());
    g.SetFileName(kArquivos[0]);
    staffdesk::TDadosCadastrais d(g, 1, 1, 10, 12, compet, "3", "B");
    g.Execute();
  }
  gMs[0] = Ms(inicio);
  inicio = Relogio::now();
  {
    TGeneratorFile g;
    g.SetPath(pasta.string());
    g.SetFileName(kArquivos[1]);
    // The only one of the three that is also given the snapshot folder.
    staffdesk::TDadosMovimentoFinanceiro d(g, 1, 1, 10, 12, compet, "3", "B", xml.string());
    g.Execute();
  }
  gMs[1] = Ms(inicio);
  inicio = Relogio::now();
  {
    TGeneratorFile g;
    g.SetPath(pasta.string());
    g.SetFileName(kArquivos[2]);
    staffdesk::TDadosProventosDescontos d(g, 1, 1, 10, 12, compet, "3", "B");
    g.Execute();
  }
  gMs[2] = Ms(inicio);
}

// Cuts the content at each CRLF and drops the pair: "AB\r\nC\r\n" gives "AB" and "C", with no
// empty line at the end, and empty content gives no lines. Regua puts a CRLF after every line, so
// it reproduces the content only if that ended in one.
std::vector<std::string> Linhas(const std::string& b) {
  std::vector<std::string> l;
  for (std::size_t i = 0; i < b.size();) {
    std::size_t j = b.find("\r\n", i);
    // A last piece without CRLF runs to the end; i then lands beyond the size and the loop stops.
    if (j == std::string::npos) j = b.size();
    l.push_back(b.substr(i, j - i));
    i = j + 2;
  }
  return l;
}

// The yardstick: each table read once into memory, both snapshots loaded,
// the same lines written.
void Regua(const fs::path& pasta, const fs::path& xml, const std::vector<std::vector<std::string>>& linhas) {
  std::size_t lidas = 0;
  // Whole tables, with no WHERE and no join. With the rows of Preencher the count reaches 100,003:
  // seven tables of 10,000, 30,000 calculated events and 3 events.
  for (const char* sql :
       {"SELECT CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, NACIONALIDADE, ESTADOCIVIL, ENDERECO, "
        "NUMEROENDER, BAIRRO, SIGLAESTADO, CEP, GRAUINSTR FROM FUNCPESSOA",
        "SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, DATAADM, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA FROM FUNCCONTRATO",
        "SELECT CODIGOFUNCCONTR, CODIGOSIND FROM FUNCSINDICATO",
        "SELECT CODIGOFUNCCONTR, MATRICULA, MATRICULAPATROC, CODIGOORGAOPAG, CODIGOLOTADO FROM FUNCPREVPRIVADA",
        "SELECT CODIGOFUNCCONTR, PERCENTUALREG FROM FUNCPREVPRIVADADET",
        "SELECT CODIGOFUNCCONTR, PERCINSALUB FROM FUNCADICIONAL",
        "SELECT CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, SEXO FROM DEPENDENTE",
        "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO",
        "SELECT CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT FROM EVENTO"}) {
    auto ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) ++lidas;
  }
  // Makes the count observable, so the compiler can't drop it as an unused result.
  benchmark::DoNotOptimize(lidas);
  TnClientDataSet calc, prov;
  calc.LoadFromFile((xml / "CalcEvento.xml").string());
  prov.LoadFromFile((xml / "CalcProv13.xml").string());
  for (std::size_t a = 0; a < linhas.size(); ++a) {
    // The prefix lets these files sit beside the generated ones without overwriting them; the
    // comparison in Arquivos looks them up under the same prefix.
    TnFileStreamNotUnicode f((pasta / (std::string("regua-") + kArquivos[a])).string(), fmCreate);
    for (const std::string& l : linhas[a]) f.Write(l + "\r\n");
    f.Close();
  }
}

void Arquivos(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  // Without a database it ends here, before any folder is created.
  if (!banco) return;
  Preencher();
  // The process id keeps simultaneous runs apart. Both benchmarks of one process use the same path
  // in turn, which works because each removes the folder at its end.
  const fs::path pasta = fs::temp_directory_path() / ("bench-prevpriv-" + std::to_string(::getpid()));
  const fs::path xml = pasta / "xml";
  fs::create_directories(xml);
  GravarSnapshots(xml);
  // This untimed generation supplies the lines that the yardstick writes, so reading and splitting
  // them stays out of both times.
  GerarArquivos(pasta, xml);
  std::vector<std::vector<std::string>> linhas;
  std::size_t bytes = 0;
  for (const char* n : kArquivos) {
    const std::string b = LerArquivo((pasta / n).string());
    bytes += b.size();
    linhas.push_back(Linhas(b));
  }
  // The library's own time covers generation and yardstick together, so each part is summed
  // separately here.
  double tArquivos = 0, tRegua = 0;
  int voltas = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    GerarArquivos(pasta, xml);
    tArquivos += Ms(inicio);
    inicio = Relogio::now();
    Regua(pasta, xml, linhas);
    tRegua += Ms(inicio);
    ++voltas;
  }
  // Where the files' time goes: their main queries run alone.
  {
    // These queries run after the timed loop and don't enter the averages. The base date is the
    // last day of the month being generated.
    TParams p;
    p.Add("pDataBase", ftDate).SetAsDate(EncodeDate(2021, 1, 31));
    p.Add("pCodigoEmpresa", ftInteger).SetAsInteger(1);
    p.Add("pCodigoPrevPrivada", ftInteger).SetAsInteger(1);
    const std::pair<const char*, std::string> consultas[] = {
        {"Reg02", staffdesk::TDadosCadastrais::GetSqlReg02()},
        {"Historicos", staffdesk::TDadosCadastrais::GetSqlSindicatos()},
        {"Historicos2", staffdesk::TDadosCadastrais::GetSqlDetalhes()},
        {"Historicos3", staffdesk::TDadosCadastrais::GetSqlAdicionais()}};
    for (const auto& [nome, sql] : consultas) {
      const auto inicio = Relogio::now();
      auto ds = ExecutarSQL(sql, p);
      benchmark::DoNotOptimize(ds->RecordCount());
      state.counters[std::string(nome) + "_ms"] = Ms(inicio);
    }
    TParams m;
    m.Add("pCodigoEmpresa", ftInteger).SetAsInteger(1);
    m.Add("pCodigoPerCalculo", ftInteger).SetAsInteger(10);
    m.Add("pCodigoPrevPrivada", ftInteger).SetAsInteger(1);
    // Here ExecutarSQL is given a query name instead of SQL text.
    for (const char* nome : {"PrevPrivMovFinR2", "PrevPrivMovFinR3"}) {
      const auto inicio = Relogio::now();
      auto ds = ExecutarSQL(nome, m);
      benchmark::DoNotOptimize(ds->RecordCount());
      state.counters[std::string(nome) + "_ms"] = Ms(inicio);
    }
  }
  // The generated files come from the last iteration, the yardstick's lines from the first
  // generation, so a 1 also means that the output did not change between them.
  bool iguais = true;
  for (const char* n : kArquivos)
    iguais = iguais && LerArquivo((pasta / n).string()) == LerArquivo((pasta / (std::string("regua-") + n)).string());
  // FOLHA_BENCH_COPIA names a folder that keeps the three files (one
  // subfolder per database), to compare the bytes of two builds.
  if (const char* copia = std::getenv("FOLHA_BENCH_COPIA")) {
    const fs::path destino = fs::path(copia) / (tipo == TTipoCon::PostgreSQL ? "postgresql" : "firebird");
    fs::create_directories(destino);
    // Without overwrite_existing, a second run into the same folder would throw on the first file
    // already there. The copy has to happen before the working folder is removed.
    for (const char* n : kArquivos) fs::copy_file(pasta / n, destino / n, fs::copy_options::overwrite_existing);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["linhas"] = static_cast<double>(linhas[0].size() + linhas[1].size() + linhas[2].size());
  state.counters["iguais"] = iguais ? 1 : 0;
  // An average over the iterations, while the three times taken from gMs belong to the last one
  // alone, so those need not add up to this figure.
  state.counters["arquivos_ms"] = tArquivos / voltas;
  state.counters["regua_ms"] = tRegua / voltas;
  state.counters["cadastro_ms"] = gMs[0];
  state.counters["movimento_ms"] = gMs[1];
  state.counters["proventos_ms"] = gMs[2];
  // The ratio of the sums equals that of the averages: 900 ms against 600 ms over three rounds
  // gives 1.5. A 0 stands for a yardstick with no measured time.
  state.counters["razao"] = tRegua > 0 ? tArquivos / tRegua : 0;
  std::error_code ec;
  // With the error code, a failed removal neither throws nor spoils the counters already set.
  fs::remove_all(pasta, ec);
  FecharConexao();
}

void BM_PrevPrivArquivosFirebird(benchmark::State& state) { Arquivos(state, TTipoCon::FireBird); }
void BM_PrevPrivArquivosPostgreSQL(benchmark::State& state) { Arquivos(state, TTipoCon::PostgreSQL); }
// A fixed count spares the library's trial calls with growing iteration numbers, each of which
// would fill the database again.
BENCHMARK(BM_PrevPrivArquivosFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrevPrivArquivosPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

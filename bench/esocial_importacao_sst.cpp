// The occupational-safety import of a folder of 10,000 S-2220 files (S-1.3)
// through the folder reader: each file recognised, bound, its company and
// contract looked up, checked (Id, company, contract, official schema),
// written as a queued transaction with its data row and XML, and moved
// into "Importados". Yardstick in the same run: the same files listed, read
// and parsed, each checked against the official schema as the import must,
// the transactions, companies, establishments and contracts the checks use
// read with one SELECT per table, the same transaction, data and XML rows
// written with statements prepared once in one transaction, and the same
// files renamed. With FOLHA_BENCH_DESPEJO naming a prefix, the rows after
// the import are dumped (bench/DespejoTabelas.h). Both times and their ratio are reported, on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/ListaArquivosImportacao.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/esocialimport/sst/nMoxDPImportacaoXMLSST.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

// The same count drives the files, the registered people and the final check, so it is fixed once
// at start. A missing, zero, negative or non-numeric value gives 10000.
const int kArquivos = [] {
  const char* n = std::getenv("FOLHA_BENCH_REGISTROS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

std::string Nome(int i) {
  char b[32];
  std::snprintf(b, sizeof b, "exa%05d.xml", i);
  return b;
}

// A CPF whose check digits agree (the import refuses any other).
std::string Cpf(int i) {
  // Adding i to 100000000 gives nine digits without leading zeros, and a different CPF for each
  // file.
  std::string nove = std::to_string(100000000 + i);
  // The first pass weighs nine digits from 10 down to 2; the second weighs ten, the new check
  // digit included, from 11 down to 2. For i = 0 the sums are 10 and 13: 100 % 11 = 1 and 130 % 11
  // = 9, giving 10000000019.
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int k = 0; k < n; ++k) soma += (nove[k] - '0') * (n + 1 - k);
    // The last % 10 turns a remainder of 10 into the digit 0; without it the character after '9'
    // would be appended.
    nove += static_cast<char>('0' + (soma * 10) % 11 % 10);
  }
  return nove;
}

// People are registered with the punctuated form, 100.000.000-19 for i = 0, while the XML carries
// bare digits. A lookup from one to the other has to convert.
std::string CpfFormatado(int i) {
  const std::string c = Cpf(i);
  return c.substr(0, 3) + "." + c.substr(3, 3) + "." + c.substr(6, 3) + "-" + c.substr(9, 2);
}

// The result has 36 characters, which fit the buffer with its terminator. The eight digits at the
// end make each Id unique, so no file is taken for a repeat of another.
std::string Id(int i) {
  char b[40];
  std::snprintf(b, sizeof b, "ID11234567800000020240305100%08d", i);
  return b;
}

// The values must agree with Cadastro: the CPF and the registration "M" + i belong to the same
// contract, and 12345678 is the start of the establishment's 12345678000190. The text must also
// satisfy the official schema, or the yardstick would leave the file out of its rows.
std::string S2220(int i) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/"
         "v_S_01_03_00\"><evtMonit Id=\"" + Id(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><matricula>M" + std::to_string(i) +
         "</matricula></ideVinculo><exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-03-05</dtAso><resAso>1"
         "</resAso><exame><dtExm>2024-03-01</dtExm><procRealizado>0295</procRealizado></exame><medico><nmMed>Ana"
         "</nmMed><nrCRM>1</nrCRM><ufCRM>SP</ufCRM></medico></aso><respMonit><nmResp>Ana</nmResp><nrCRM>1</nrCRM>"
         "<ufCRM>SP</ufCRM></respMonit></exMedOcup></evtMonit></eSocial>\n";
}

// Also removes the "Importados" subfolder of an earlier pass. It has to run before each side,
// because both move the files away.
void Preparar(const fs::path& pasta) {
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  for (int i = 0; i < kArquivos; ++i) std::ofstream(pasta / Nome(i)) << S2220(i);
}

// Registers what the checks look up: one company with its establishment and settings, then one
// person and one contract per file.
void Cadastro() {
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')",
           "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (1, DATE '2024-01-01', 4)",
           "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 1)",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
       })
    pl::ExecutarSQLDireto(sql);
  std::vector<std::vector<pl::Variant>> pessoas, contratos;
  // Codes start at 1 but registrations at 0, so contract 1 has M0, the registration written in
  // file 0.
  for (int i = 0; i < kArquivos; ++i) {
    pessoas.push_back({i + 1, "Pessoa " + std::to_string(i), CpfFormatado(i)});
    contratos.push_back({i + 1, i + 1, "M" + std::to_string(i)});
  }
  // One transaction for both bulk inserts spares a commit per row.
  pl::TTransacao t(pl::nDMConexao(), 1);
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:C, :N, :F)", pessoas);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2020-01-01', :M)",
                      contratos);
  t.Commit();
  // Index statistics as a database in use has them (Firebird computes them
  // when an index is built, here on empty tables).
  if (pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::FireBird)
    for (auto ds = pl::ExecutarSQL("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                                   "('FUNCCONTRATO', 'FUNCPESSOA', 'TIPOCONTRATO')");
         !ds->Eof(); ds->Next())
      pl::ExecutarSQLDireto("SET STATISTICS INDEX " + ds->Fields(0)->AsString());
}

// Clears only what an import writes. Company, people and contracts stay, so both sides work
// against the same registrations.
void Limpar() {
  for (const char* t : {"ESOCIALTRANSACAO", "ESOCIALDADOSS2220", "ESOCIALXML", "IMPORTACAOSSTMENSAGENS"})
    pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
}

void Sst(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  // Set before the loop because the schema check on either side needs to find the schema files.
  pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_BENCH_FONTES) + "/reference/esocial-xsd");
  Cadastro();
  const fs::path pasta = fs::temp_directory_path() / ("bench-sstxml-" + std::to_string(::getpid()));
  double tempoImportacao = 0, tempoRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Preparar(pasta);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    {
      // The reader is created by its registered name and cast to its concrete type to reach
      // SetControlValues and Executar. It is given back through DestruirDM with the same two
      // names, not deleted here.
      auto* leitor = dynamic_cast<TnMoxDPImportacaoeSocialSSTLerArquivos*>(
          pl::CriarDM("TnMoxDPImportacaoeSocialSSTLerArquivos", nullptr, "BenchSST"));
      leitor->SetControlValues("pDiretorio", pasta.string());
      leitor->Executar();
      pl::DestruirDM("TnMoxDPImportacaoeSocialSSTLerArquivos", "BenchSST");
    }
    const auto t1 = std::chrono::steady_clock::now();
    tempoImportacao = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // Has to come after the import and before Limpar, while the rows still exist, and with the
    // timer paused. Each database kind gets its own name, so one dump does not replace the other.
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tabelas" : "pg.tabelas");
    // Two signs of a complete import: one data row per file, and the last file present in its
    // destination folder.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALDADOSS2220")->Fields(0)->AsInteger() != kArquivos ||
        !fs::exists(pasta / "Importados" / Nome(kArquivos - 1)))
      state.SkipWithError("transações não gravadas");
    // Imported Ids left in the table could make the yardstick take the same files for duplicates
    // and skip them, which would make it look faster than it is.
    Limpar();
    Preparar(pasta);
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      pl::TnGeradorListaArquivosImportacao listador;
      const std::vector<std::string> arquivos = listador.Exec({pasta.string(), {".xml"}, {"importados"}});
      // Ids of transactions in other than the listed statuses, loaded once into a set, so the
      // duplicate test per file is a memory lookup and not a query.
      std::set<std::string> ids;
      for (auto ds = pl::ExecutarSQL("SELECT IDEVENTO FROM ESOCIALTRANSACAO WHERE STATUS NOT IN (3, 9, 10, 11, 13)");
           !ds->Eof(); ds->Next())
        ids.insert(ds->Fields(0)->AsString());
      auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA, UTILIZAPPPSST FROM CFGPPPSST");
      auto estabs = pl::ExecutarSQL("SELECT CODIGOEMPRESA, INSCRFEDERAL FROM ESTAB WHERE CODIGOESTAB = 1");
      // Keyed by the punctuated CPF, as FUNCPESSOA stores it.
      std::map<std::string, int> contratos;
      for (auto ds = pl::ExecutarSQL("SELECT FP.CPFFUNC, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
                                     "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA");
           !ds->Eof(); ds->Next())
        contratos[ds->Fields(0)->AsString()] = ds->Fields(1)->AsInteger();
      std::vector<std::vector<pl::Variant>> transacoes, dados, xmls;
      for (const std::string& caminho : arquivos) {
        // Binary mode hands the file's bytes over unchanged, and the one text read serves both the
        // parser and the schema check.
        std::ifstream f(caminho, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        pl::TnXMLDocument d;
        d.LoadFromText(s.str());
        const pl::TnXMLNode evt = d.DocumentElement().ChildNode("evtMonit");
        const std::string id = evt.Attribute("Id");
        // The cheap test goes first, so a known Id does not pay for the schema check.
        if (ids.count(id)) continue;
        pl::TnControleXMLeSocial controle(pl::TneSocialVersaoLeiaute::nvlS01_03);
        controle.SetXML(s.str());
        // An empty result means that the structure is valid. Any message leaves the file without
        // rows.
        if (!controle.ValidarEstruturaXML().empty()) continue;
        const std::string c = evt.Value("ideVinculo/cpfTrab");
        // Turns 10000000019 into 100.000.000-19 to match the map's keys. A CPF missing from the
        // map would yield contract 0, but Cadastro registers one for every generated file.
        const int contrato = contratos[c.substr(0, 3) + "." + c.substr(3, 3) + "." + c.substr(6, 3) + "-" + c.substr(9)];
        // Fetched once per file; this code ties together the file's rows in the three tables.
        const long long codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
        transacoes.push_back({codigo, id, fs::path(caminho).filename().string()});
        // The exam date comes from dtExm inside the exam, 2024-03-01 in the generated files, and
        // not from dtAso, which is 2024-03-05.
        dados.push_back({codigo, contrato, evt.Node("exMedOcup").GetInteger("tpExameOcup"),
                         pl::GetDateFromXML(pl::Variant(evt.Value("exMedOcup/aso/exame/dtExm")))});
        xmls.push_back({codigo, pl::TneSocialUtil::CompactarXML(d.DocumentElement().Xml())});
      }
      // The rows are gathered first and written in one go, so the transaction stays open only for
      // the three batches. Values are bound in the order in which the loop pushed them.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "IDEVENTO, IMPORTACAOSST, NOMEARQIMPORTACAO) VALUES (1, :C, 'S-2220', 1, :I, 1, :N)",
                          transacoes);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2220 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                          "CODIGOEXAMEMED, DATAEXAME) VALUES (1, :C, :F, :E, :D)",
                          dados);
      pl::ExecutarSQLLote("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, :C, :X)", xmls);
      t.Commit();
      // These two results are not consulted above; marking them as used keeps the reads part of
      // the measured work.
      benchmark::DoNotOptimize(empresas);
      benchmark::DoNotOptimize(estabs);
      // Preparar removed the folder, and rename does not create one. The files move only after the
      // commit, so a failed write leaves them where they were.
      fs::create_directories(pasta / "Importados");
      for (const std::string& caminho : arquivos)
        fs::rename(caminho, pasta / "Importados" / fs::path(caminho).filename());
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
    state.PauseTiming();
    // Leaves the tables empty for a further iteration, with the timer paused.
    Limpar();
    state.ResumeTiming();
  }
  // Seconds from the last iteration. Unlike the time the library reports, these two keep the
  // import and the yardstick apart.
  state.counters["importacao_s"] = tempoImportacao;
  state.counters["regua_s"] = tempoRegua;
  state.counters["razao"] = tempoRegua > 0 ? tempoImportacao / tempoRegua : 0;
  // A folder that cannot be removed is ignored here and does not end the run with an exception.
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

// One iteration is enough, as each already imports the whole folder, and another would mean
// writing all the files again.
BENCHMARK_CAPTURE(Sst, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sst, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Reading 10,000 S-2200 admission files and 10,000 S-2300 files of workers
// without employment bond (S-1.3, two dependants each) through the event's
// Bind and its reader into the admission list (reading only: the admissions
// stay listed). Yardstick in the same run: the same
// files read and parsed with the platform's XML layer and the establishment
// rows of the employer check read with one SELECT per table. Both times and
// their ratio are reported, on embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

// Read once at static initialisation. An unset, non-numeric, zero or negative value falls back to
// 10000: "500" gives 500, while "abc" makes atoi return 0 and so gives 10000. The file writing,
// both timed loops and the count check share this value and must keep doing so.
const int kArquivos = [] {
  const char* n = std::getenv("FOLHA_BENCH_REGISTROS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

// The number is padded to five digits, so 7 gives adm00007.xml. From 100000 on the name just grows
// wider and stays unique.
std::string Nome(int i) {
  char b[32];
  std::snprintf(b, sizeof b, "adm%05d.xml", i);
  return b;
}

// A plain counter padded to eleven digits, with no check digits computed: i = 42 gives
// 00010000042. Distinct values make every file of a run a different worker.
std::string Cpf(int i) {
  char b[16];
  std::snprintf(b, sizeof b, "%011d", 10000000 + i);
  return b;
}

// Both arguments go into the XML unescaped, so they must hold no markup characters.
std::string Dependente(const std::string& nome, const std::string& nasc) {
  return "<dependente><tpDep>03</tpDep><nmDep>" + nome + "</nmDep><dtNascto>" + nasc +
         "</dtNascto><depIRRF>S</depIRRF><depSF>S</depSF><incTrab>N</incTrab></dependente>";
}

// Only the event Id, the CPF and the matricula vary with i. The employer's nrInsc 12345678 is the
// first eight digits of the establishment 12345678000190 that LerArquivos inserts, and
// localTrabGeral carries the full number; change them together or the files no longer belong to
// the active company.
std::string Arquivo(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00\"><evtAdmissao Id=\"ID" +
         std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><trabalhador><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><nmTrab>Trabalhador</nmTrab><sexo>M</sexo><racaCor>1</racaCor><grauInstr>07</grauInstr>"
         "<nascimento><dtNascto>1990-01-01</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
         "<endereco><brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308"
         "</codMunic><uf>SP</uf></brasil></endereco>" +
         Dependente("Filho", "2015-01-01") + Dependente("Filha", "2018-01-01") +
         "</trabalhador><vinculo><matricula>M" + std::to_string(i) +
         "</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni><infoRegimeTrab>"
         "<infoCeletista><dtAdm>2024-06-03</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao><tpRegJor>1"
         "</tpRegJor><natAtividade>1</natAtividade><cnpjSindCategProf>11222333000181</cnpjSindCategProf>"
         "</infoCeletista></infoRegimeTrab><infoContrato><nmCargo>Auxiliar</nmCargo><CBOCargo>411005</CBOCargo>"
         "<acumCargo>N</acumCargo><codCateg>101</codCateg><remuneracao><vrSalFx>2000</vrSalFx><undSalFixo>5"
         "</undSalFixo></remuneracao><duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral><tpInsc>1"
         "</tpInsc><nrInsc>12345678000190</nrInsc></localTrabGeral></localTrabalho></infoContrato></vinculo>"
         "</evtAdmissao></eSocial>";
}

// Keeps trabalhador/cpfTrab and the dependente elements where Arquivo has them, so the yardstick
// in LerArquivos can walk both layouts with nothing but the event name changed. The matricula sits
// in infoTSVInicio here, with the prefix T.
std::string ArquivoTSV(int i) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVInicio/v_S_01_03_00\"><evtTSVInicio Id=\"ID" +
         std::to_string(i) +
         "\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><trabalhador><cpfTrab>" +
         Cpf(i) +
         "</cpfTrab><nmTrab>Estagiario</nmTrab><sexo>M</sexo><racaCor>1</racaCor><grauInstr>07</grauInstr>"
         "<nascimento><dtNascto>2000-01-01</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
         "<endereco><brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308"
         "</codMunic><uf>SP</uf></brasil></endereco>" +
         Dependente("Filho", "2015-01-01") + Dependente("Filha", "2018-01-01") +
         "</trabalhador><infoTSVInicio><cadIni>N</cadIni><matricula>T" + std::to_string(i) +
         "</matricula><codCateg>901</codCateg><dtInicio>2024-06-03</dtInicio><infoComplementares><remuneracao>"
         "<vrSalFx>1200</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><infoEstagiario><natEstagio>O</natEstagio>"
         "<nivEstagio>3</nivEstagio><dtPrevTerm>2025-06-30</dtPrevTerm><instEnsino><cnpjInstEnsino>11222333000181"
         "</cnpjInstEnsino></instEnsino></infoEstagiario><localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190"
         "</nrInsc></localTrabGeral></infoComplementares></infoTSVInicio></evtTSVInicio></eSocial>";
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error. Both timed halves read through this function, so the disk cost weighs
// equally on them.
std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Bind, arquivo and evento must describe the same layout: the generator writes the files, the Bind
// reads them in the first half, and evento names the child of the root that the yardstick opens in
// the second.
template <class Bind>
void LerArquivos(benchmark::State& state, pl::TTipoCon tipo, std::string (*arquivo)(int), const char* evento) {
  auto banco = AbrirBancoBench(state, tipo);
  // Without a database the run ends here, before any SQL or file is touched.
  if (!banco) return;
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
  // Must equal the CODIGOEMPRESA of the rows inserted above, since the employer check looks at the
  // active company's establishments.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // The process id keeps simultaneous runs apart. The benchmarks of one process share this folder,
  // so it is emptied first in case an earlier one left files behind.
  const fs::path pasta = fs::temp_directory_path() / ("bench-admimp-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  // The temporary stream closes at the end of each statement, so a file is complete before it is
  // read. Writing happens ahead of the measured loop.
  for (int i = 0; i < kArquivos; ++i) std::ofstream(pasta / Nome(i)) << arquivo(i);
  const std::string dir = pasta.string() + "/";
  double tempoLeitores = 0, tempoRegua = 0;
  for (auto _ : state) {
    // The list is a process-wide singleton; it has to start empty for the count below to equal
    // kArquivos. Done before t0, so it costs the readers nothing.
    LiberarSingletonListaImportacao();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kArquivos; ++i) {
      // A new Bind per file, so no content or name carries over; everything is set before Executar
      // runs.
      Bind b;
      b.SetVersaoLeiaute(pl::TneSocialVersaoLeiaute::nvlS01_03)
          .SetConteudoXml(Ler(pasta / Nome(i)))
          .SetNomeArquivo(Nome(i))
          .SetDiretorio(dir)
          .SetSequenciaImportacao(1);
      b.Executar();
    }
    const auto t1 = std::chrono::steady_clock::now();
    tempoLeitores = std::chrono::duration<double>(t1 - t0).count();
    // Tested after t1, so it stays out of the readers' time. SkipWithError marks the run as failed
    // but does not leave the function: the yardstick below still runs.
    if (nMoxSingletonListaImportacao().Count() != kArquivos) state.SkipWithError("admissões não listadas");
    // Frees the listed admissions between t1 and t2, so their destruction counts in neither time.
    LiberarSingletonListaImportacao();
    const auto t2 = std::chrono::steady_clock::now();
    {
      // The yardstick reads the same files, keeps the CPFs and touches each dependant's name.
      // DoNotOptimize stops the compiler from dropping values nobody uses.
      std::vector<std::string> cpfs;
      for (int i = 0; i < kArquivos; ++i) {
        pl::TnXMLDocument d;
        d.LoadFromText(Ler(pasta / Nome(i)));
        const pl::TnXMLNode evt = d.DocumentElement().ChildNode(evento);
        cpfs.push_back(evt.Value("trabalhador/cpfTrab"));
        for (const pl::TnXMLNode& dep : evt.ChildNode("trabalhador").ChildNodes("dependente"))
          benchmark::DoNotOptimize(dep.Value("nmDep"));
      }
      // Runs once after the loop over the files, not once per file.
      benchmark::DoNotOptimize(
          pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL FROM ESTAB")->RecordCount());
      benchmark::DoNotOptimize(cpfs.size());
    }
    // The block above has closed, so freeing the CPF list is part of the yardstick's time.
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  // The counters hold the times of the last iteration. With 3.0 s for the readers and 1.5 s for
  // the yardstick, razao is 2; a yardstick of zero reports 0 and avoids the division.
  state.counters["leitores_s"] = tempoLeitores;
  state.counters["regua_s"] = tempoRegua;
  state.counters["razao"] = tempoRegua > 0 ? tempoLeitores / tempoRegua : 0;
  // The overload with an error code does not throw, so a failed clean-up cannot upset a finished
  // measurement.
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

void Admissoes(benchmark::State& state, pl::TTipoCon tipo) {
  LerArquivos<TnMoxeSocialEventoS2200Bind>(state, tipo, Arquivo, "evtAdmissao");
}
void TrabalhadoresSemVinculo(benchmark::State& state, pl::TTipoCon tipo) {
  LerArquivos<TnMoxeSocialEventoS2300Bind>(state, tipo, ArquivoTSV, "evtTSVInicio");
}

// One iteration is enough because the body already loops over the whole set of files. The
// framework's own time covers readers and yardstick together; the split is found in the counters.
BENCHMARK_CAPTURE(Admissoes, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Admissoes, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrabalhadoresSemVinculo, Firebird, pl::TTipoCon::FireBird)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrabalhadoresSemVinculo, PostgreSQL, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

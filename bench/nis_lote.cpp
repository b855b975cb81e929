// The NIS batch registration file of 10,000 workers of one establishment:
// the writer's load, cleaning, checks and entries, and the records written
// through the fixed-width generator. Yardstick in the same run: the same
// contract, person, establishment and company rows read with one SELECT per
// table and the same 280-character records written with the plain file
// stream. Both times and their ratio are reported, on embedded Firebird
// and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/portal/nmoxOGerarNisLote.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

const int kTrabalhadores = [] {
  const char* n = std::getenv("FOLHA_BENCH_REGISTROS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

void Popular() {
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 'Empresa', "
           "2, '12345678000195')",
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 1, 'Sao Paulo', "
           "'3550308')",
           "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR, SIGLA) VALUES (1, 'Rua', 'R')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CATEGORIA) VALUES (1, 'Empregado', 1)",
           "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (1, 'Contato', 1, "
           "'12345678909')",
       })
    pl::ExecutarSQLDireto(sql);
  std::vector<std::vector<pl::Variant>> p, c, l, t, d;
  const pl::Variant adm = pl::Variant::FromDate(pl::EncodeDate(2025, 1, 10));
  for (int i = 1; i <= kTrabalhadores; ++i) {
    p.push_back({i, "Trabalhador " + std::to_string(i), pl::Variant::FromDate(pl::EncodeDate(1990, 3, 15)),
                 std::to_string(10000000000LL + i)});
    c.push_back({i, i, adm});
    l.push_back({i, adm});
    t.push_back({i, std::to_string(1000000 + i)});
    d.push_back({i, "Mae " + std::to_string(i)});
  }
  pl::TTransacao tr(pl::nDMConexao(), 1);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SEXO, GRAUINSTR, CPFFUNC, RACACOR, ESTADOCIVIL, "
      "NACIONALIDADE, SIGLAESTADONASC, CODIGOMUNICNASC, NUMERORG, SIGLAESTADORG, EMISSRG, CODIGOORGAOEMISSORRG, CEP, "
      "CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, BAIRRO, SIGLAESTADO, CODIGOMUNIC, PISFUNC) VALUES (:P, :N, :D, '1', '07', "
      "'12345678909', 2, '1', 10, 'SP', 1, '123456789', 'SP', '2010-05-20', 5, '01310100', 1, 'Avenida Paulista', "
      "'1000', 'Bela Vista', 'SP', 1, :PIS)",
      p);
  pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                      "DATAADM) VALUES (1, :C, :P, 1, :A)",
                      c);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, :A, 1)", l);
  pl::ExecutarSQLLote("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
                      "SIGLAESTADOCTPS, EXPEDCTPS) VALUES (1, :C, '2008-01-10', :N, '00123', 'SP', '2008-01-10')",
                      t);
  pl::ExecutarSQLLote("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, "
                      "SEXO) VALUES (1, :C, 1, :N, 3, '2')",
                      d);
  tr.Commit();
  // A register of this size has its statistics, as an office's database does.
  pl::AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCCTPS", "DEPENDENTE"});
}

void NisLote(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Popular();
  const fs::path pasta = fs::temp_directory_path() / ("bench-nislote-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  double tempoGerador = 0, tempoRegua = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    pl::TnAviso avisos;
    TmoxOGerarNisLote g;
    g.CodigoEmpresas = "1";
    g.CodigoPessoaContador = 1;
    g.DataInicial = pl::EncodeDate(2025, 1, 1);
    g.DataFinal = g.DataRemessa = pl::EncodeDate(2025, 1, 31);
    g.Avisos = &avisos;
    g.Executar();
    const auto& registros = g.LstRegistroNis();
    pl::TGeneratorFile arq;
    arq.SetPasta(pasta.string());
    arq.SetNomeArquivo(g.NomeArquivo());
    pl::TRecord* r = arq.GetRecords().CreateRecord("RegistroNis");
    CriarEstruturaNis(*r);
    std::size_t i = 0;
    int ordem = 0;
    r->SetOnProcess([&](pl::TFilerFile*, pl::TRecord* rec, bool& pular) {
      if (registros[i].ConteudoCampo.empty()) {
        pular = true;
        return;
      }
      PreencherEstruturaNis(*rec, registros[i], ++ordem);
    });
    r->SetOnMoreData([&](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = ++i < registros.size(); });
    arq.Execute();
    const auto t1 = std::chrono::steady_clock::now();
    tempoGerador = std::chrono::duration<double>(t1 - t0).count();
    bytes = fs::file_size(pasta / g.NomeArquivo());
    if (g.TeveErro()) state.SkipWithError(avisos.ParaTexto().substr(0, 200).c_str());

    // Yardstick: the rows read table by table, the same records written plainly.
    const auto t2 = std::chrono::steady_clock::now();
    {
      std::size_t n = 0;
      for (const char* sql :
           {"SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCPESSOA",
            "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1", "SELECT * FROM FUNCCTPS WHERE CODIGOEMPRESA = 1",
            "SELECT * FROM DEPENDENTE WHERE CODIGOEMPRESA = 1", "SELECT * FROM ESTAB", "SELECT * FROM EMPRESA"})
        n += static_cast<std::size_t>(pl::ExecutarSQL(sql)->RecordCount());
      benchmark::DoNotOptimize(n);
      std::ofstream out(pasta / "regua.txt", std::ios::binary);
      int o = 0;
      char b[400];
      for (const TRegistroNis& e : registros) {
        if (e.ConteudoCampo.empty()) continue;
        std::snprintf(b, sizeof b, "%011d%018d%s%02d%03d%s%02d%02d%-180.180s%-32s%s%04d\r\n", ++o, 1, e.NIS.c_str(),
                      e.TipoRegLog, e.SeqReqLog, e.CodigoCampo.c_str(), e.SeqCampo, 0, e.ConteudoCampo.c_str(), "",
                      e.NisAtivo.c_str(), 0);
        out << b;
      }
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  state.counters["gerador_s"] = tempoGerador;
  state.counters["regua_s"] = tempoRegua;
  state.counters["razao"] = tempoRegua > 0 ? tempoGerador / tempoRegua : 0;
  state.counters["bytes"] = static_cast<double>(bytes);
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

BENCHMARK_CAPTURE(NisLote, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NisLote, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

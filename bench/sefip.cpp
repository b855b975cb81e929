// The SEFIP worker walk of one establishment with 10,000 contracts: the
// record cursors, the worker cursor and one record 30 per contract written to
// a file, against the same work at its physical limit in the same run: the
// rows the records are made of read with one plain SELECT per input table
// (work rows, contracts, contract kinds, persons, jobs, job history, work
// cards; the columns the records use, each value read once) and a file of the same lines
// written from a prepared vector. On embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL; the times of the parts and the ratio (walk
// over reads plus write) are printed as counters.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "DespejoTabelas.h"

using namespace pl;

namespace {

constexpr int kContratos = 10000;
constexpr int kId = 1;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto(
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, PERCFGTS, PERCADICFGTS, CATEGESOCIAL, CONSTASEFIP) "
      "VALUES (1, 8, 0, 101, '1')");
  ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'AUXILIAR', '411005')");
  std::vector<std::vector<Variant>> pessoas, contratos, cargos, ctps, linhas;
  for (int f = 1; f <= kContratos; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f), std::to_string(10000000000LL + f), D(1990, 1, 1)});
    contratos.push_back({f, f, D(2020, 1, 6)});
    cargos.push_back({f, D(2020, 1, 6)});
    ctps.push_back({f, D(2020, 1, 6)});
    const double base = 1500.0 + f % 500;
    linhas.push_back({f, base, base * 0.08, base / 10});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, PISFUNC, DATANASC) VALUES (:A, :B, :C, :D)",
                  pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "DATAOPCAOFGTS, CATEGORIA, TIPOINSCRSEFIP) VALUES (1, :A, :B, 1, :C, :C, 1, 1)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :A, :B, 1)", cargos);
  ExecutarSQLLote(
      "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS) "
      "VALUES (1, :A, :B, '1234567', '001')",
      ctps);
  ExecutarSQLLote(
      "INSERT INTO CLCSEFIP (IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM, VALORFGTSNORM, "
      "BASEINSS, VALORINSS) VALUES (" +
          std::to_string(kId) + ", 1, 1, 1, :A, '2024-03-01', :B, :C, :B, :D)",
      linhas);
  t.Commit();
}

// The built walk of one establishment; the movement records are not built.
class TSefipBench : public TmoxOSefip {
 public:
  double cursores_ms = 0, trabalhador_ms = 0, caminho_ms = 0;
  std::vector<std::string> linhas;

  void Preparar(const std::string& pasta) {
    FIDCalculo = kId;
    Compet = DataInicial = EncodeDate(2024, 3, 1);
    DataFinal = EncodeDate(2024, 3, 31);
    FCompetIni = FCompetFim = Compet;
    FTipoArquivo = TnSefipTipoArquivo::staNormal;
    ACodigoImposto = 115;
    AGerarProdutorRural = 1;
    ACompetChar = "202403";
    Empresas = "1";
    ACodigoEmpresa = ACodigoEstab = 1;
    AInsFedOutEmpStr = "00.000.000/0000-00";
    cTipo10 = ExecutarSQL(
        "SELECT CODIGOEMPRESA, 1 AS CODIGOESTAB, 2 AS TIPOINSCR, '12.345.678/0001-95' AS INSCRFEDERAL,"
        " 0 AS TIPOENQUAD FROM EMPRESA WHERE CODIGOEMPRESA = 1");
    AEofTipo10 = true;
    MontarEstruturaPastaNormal(pasta);
  }
  void Caminhar() {
    using R = std::chrono::steady_clock;
    const auto t0 = R::now();
    IniciarCursorReg();
    CarregarFuncLocalHistorico();
    const auto t1 = R::now();
    InicializaTipo30();
    const auto t2 = R::now();
    while (RegistroTipo30Loop()) linhas.push_back(ALinha);
    FinalizaTipo30();
    const auto t3 = R::now();
    cursores_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    trabalhador_ms = std::chrono::duration<double, std::milli>(t2 - t1).count();
    caminho_ms = std::chrono::duration<double, std::milli>(t3 - t2).count();
    AArqTxt->Close();
    AArqTxt.reset();
    if (const char* prefixo = std::getenv("FOLHA_BENCH_DESPEJO"); prefixo && *prefixo)
      std::filesystem::copy_file(FNomeArqTemp, std::string(prefixo) + (postgres ? ".pg" : ".fb") + ".SEFIP.RE",
                                 std::filesystem::copy_options::overwrite_existing);
  }
  bool postgres = false;

 protected:
  bool RegistroTipo32() override { return false; }
};

void Sefip(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  Preencher();
  // A working database has statistics; the planner needs them on PostgreSQL.
  if (tipo == TTipoCon::PostgreSQL)
    for (const char* t : {"EMPRESA", "TIPOCONTRATO", "CARGO", "FUNCPESSOA", "FUNCCONTRATO", "FUNCCARGO", "FUNCCTPS",
                          "CLCSEFIP"})
      ExecutarSQLDireto(std::string("ANALYZE ") + t);
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("bench_sefip_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  for (auto _ : state) {
    TSefipBench s;
    s.postgres = tipo == TTipoCon::PostgreSQL;
    s.Preparar(pasta.string());
    const auto t0 = std::chrono::steady_clock::now();
    s.Caminhar();
    const auto t1 = std::chrono::steady_clock::now();
    // The same lines from the vector, into a file of the same kind.
    {
      TnFileStreamNotUnicode arq((pasta / "LINHAS.RE").string(), fmCreate);
      for (const std::string& l : s.linhas) {
        arq.Write(l);
        arq.Write("\r\n");
      }
      arq.Close();
    }
    const auto t2 = std::chrono::steady_clock::now();
    // The least a walk reads: each input table's rows once, no join.
    long lidas = 0;
    // The columns the records are made of, with their keys.
    std::string somas;
    for (const char* c : {"BASEFGTSNORM", "BASEFGTS13", "BASEINSS", "BASEINSSFUNC", "VALORINSS", "VALORINSS13",
                          "BASEINSS13", "BASEINSS13FUNC", "BASEFGTS13COMPL", "BASEFGTS13ADTO", "VALORADICFGTSNORM",
                          "VALORADICFGTS13", "CONTRIBTERC", "VALORFGTSNORM", "VALORFGTS13", "VALORFGTS13_23",
                          "BASEFGTS13_23"})
      somas += std::string(", ") + c;
    for (const std::string& sql :
         {"SELECT CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, CODIGOOUTEMP, TIPOOUTEMP, INSFEDOUTEMP" + somas +
              " FROM CLCSEFIP WHERE IDCALCULO = " + std::to_string(kId),
          std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGORIA, "
                      "DATAOPCAOFGTS, DATADEM, TIPOINSCRSEFIP, NUMEROINSCRINSS FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1"),
          std::string("SELECT CODIGOTIPOCONTR, CATEGESOCIAL, PERCFGTS, PERCADICFGTS FROM TIPOCONTRATO"),
          std::string("SELECT CODIGOFUNCPESSOA, NOMEFUNC, PISFUNC, DATANASC FROM FUNCPESSOA"),
          std::string("SELECT CODIGOCARGO, CBO FROM CARGO"),
          std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO FROM FUNCCARGO WHERE CODIGOEMPRESA = 1"),
          std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS FROM FUNCCTPS "
                      "WHERE CODIGOEMPRESA = 1")}) {
      auto ds = ExecutarSQL(sql);
      const int n = ds->FieldCount();
      for (ds->First(); !ds->Eof(); ds->Next()) {
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(ds->Fields(i)->AsVariant());
        ++lidas;
      }
    }
    const auto t3 = std::chrono::steady_clock::now();
    const double leitura = std::chrono::duration<double, std::milli>(t3 - t2).count();
    const double total = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double direto = std::chrono::duration<double, std::milli>(t2 - t1).count();
    const double limite = leitura + direto;
    state.counters["linhas"] = static_cast<double>(s.linhas.size());
    state.counters["caminho_total_ms"] = total;
    state.counters["cursores_reg_ms"] = s.cursores_ms;
    state.counters["cursor_trab_ms"] = s.trabalhador_ms;
    state.counters["registros30_ms"] = s.caminho_ms;
    state.counters["linhas_vetor_ms"] = direto;
    state.counters["leitura_tabelas_ms"] = leitura;
    state.counters["linhas_lidas"] = static_cast<double>(lidas);
    state.counters["limite_ms"] = limite;
    state.counters["razao"] = limite > 0 ? total / limite : 0;
    state.counters["razao_registros30"] = limite > 0 ? s.caminho_ms / limite : 0;
  }
  // With FOLHA_BENCH_DESPEJO the walk's file (above) and, on Firebird, the
  // tables are kept to compare two builds.
  if (tipo == TTipoCon::FireBird) bench_demo::DespejarTabelas("fb.tabelas");
  std::filesystem::remove_all(pasta);
  FecharConexao();
}

void BM_SefipFirebird(benchmark::State& state) { Sefip(state, TTipoCon::FireBird); }
void BM_SefipPostgreSQL(benchmark::State& state) { Sefip(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_SefipFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SefipPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The salary payment gathering of a company of 10,000 employees paid by bank
// credit (monthly kind, two judicial-pension beneficiaries in a hundred, six
// calculated events each): GerarDados with the payslip events, against
// opening and reading the same payee and event statements directly. On
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL; the
// ratio is printed as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

#include "bench/BancoBench.h"

using namespace pl;

namespace {

constexpr int kEmpregados = 10000;
const int kEventos[] = {100, 150, 900, 910, 5001, 5020};

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

void Lote(const std::string& sql, const std::vector<std::vector<Variant>>& linhas) {
  if (!linhas.empty()) ExecutarSQLLote(sql, linhas);
}

void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
  ExecutarSQLDireto("INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO) VALUES (1, 'Banco')");
  ExecutarSQLDireto("INSERT INTO AGENCIA (CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA) VALUES (1, 100, '5')");
  ExecutarSQLDireto(
      "INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA) "
      "VALUES (1, 1, 1, 100, '555')");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '1')");
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (1, 10, 11, :A, :A, :B, :C)",
      VarArrayOf({D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
  for (int e : kEventos)
    ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REFEREVENTO, TIPOEVENTO) "
        "VALUES (:E, 'Evento', '01.01', 2, :T)",
        VarArrayOf({e, e < 900 ? 1 : (e < 5000 ? 2 : 5)}));
  std::vector<std::vector<Variant>> pessoas, contratos, locais, periodos, eventos, pensoes, calcPensoes;
  for (int f = 1; f <= kEmpregados; ++f) {
    pessoas.push_back({f, "Empregado " + std::to_string(f), std::to_string(10000000000LL + f), "01001-000"});
    contratos.push_back({f, f, D(2020, 1, 1), std::to_string(1000 + f)});
    locais.push_back({f, D(2020, 1, 1)});
    periodos.push_back({f, D(2020, 1, 1), D(2025, 7, 4)});
    for (int e : kEventos) eventos.push_back({f, e, 100.0 + f % 97});
    if (f % 50 == 0) {
      pensoes.push_back({f, "Beneficiário " + std::to_string(f)});
      calcPensoes.push_back({f, 150.0, D(2025, 7, 4)});
    }
  }
  Lote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, CEP) VALUES (:A, :B, :C, :D)", pessoas);
  Lote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CATEGESOCIAL, MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, TIPOCONTA) "
      "VALUES (1, :A, :B, 1, :C, 101, 3, 1, 100, :D, 1)",
      contratos);
  Lote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
      "VALUES (1, :A, :B, 1, '01')",
      locais);
  Lote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
      "DATAPGTOFOLHA) "
      "VALUES (1, :A, 10, :B, :C)",
      periodos);
  Lote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) "
      "VALUES (1, :A, 10, :B, :C)",
      eventos);
  // Two beneficiaries in a hundred employees.
  Lote(
      "INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, MODOPGTO, CODIGOBANCO, "
      "NUMEROAGENCIA, NUMEROCONTA, TIPOCONTA) VALUES (1, :A, 1, :B, 3, 1, 100, '77', 2)",
      pensoes);
  Lote(
      "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, "
      "VALORPENSAO, "
      "DATAPGTO) VALUES (1, :A, 1, 10, 1, :B, :C)",
      calcPensoes);
  t.Commit();
}

void Configurar(TmoxOGerarSalario& g, TnAviso& aviso) {
  g.CodigoEmpresa = 1;
  g.CodigoEstab = 1;
  g.CodigoBanco = 1;
  g.AgenciaEmpresa = 100;
  g.CodigoConta = "555";
  g.GerarValor = "1";
  g.PensaoJud = nepFuncEPensao;
  g.CodigoPerCalculo = 10;
  g.DataInicial = EncodeDate(2025, 7, 1);
  g.DataFinal = EncodeDate(2025, 7, 31);
  g.GerarEventos = true;
  g.GerenteAviso = &aviso;
}

// Reads every column of every row, as the gathering reads what it uses.
std::size_t Ler(TnClientDataSet& ds) {
  std::size_t n = 0;
  for (; !ds.Eof(); ds.Next())
    for (int i = 0; i < ds.FieldCount(); ++i) n += ds.Fields(i)->AsString().size();
  return n;
}

void Pagamento(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preencher();
  TnAviso aviso;
  TmoxOGerarSalario g;
  Configurar(g, aviso);
  g.GerarDados();  // warms the caches and gives the texts
  const std::string sqlFav = g.GetSQLFavorecidos(), sqlEv = g.GetSQLEventos();
  TParams params;
  params.Add("PDATAINICIAL").SetAsDate(g.DataInicial);
  params.Add("PDATAFINAL").SetAsDate(g.DataFinal);
  params.Add("PCODIGOEMPRESA").SetAsInteger(1);
  params.Add("PCODIGOPERCALCULO").SetAsInteger(10);
  params.Add("PTIPOCALCAGRUPADO").SetAsInteger(0);
  double tGerar = 0, tDireto = 0;
  int voltas = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto arq = g.GerarDados();
    const auto t1 = std::chrono::steady_clock::now();
    auto fav = ExecutarSQL(sqlFav, params);
    auto ev = ExecutarSQL(sqlEv, params);
    benchmark::DoNotOptimize(Ler(*fav) + Ler(*ev));
    const auto t2 = std::chrono::steady_clock::now();
    tGerar += std::chrono::duration<double, std::milli>(t1 - t0).count();
    tDireto += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++voltas;
    state.counters["favorecidos"] = arq->TotalRegE();
    state.counters["eventos"] = arq->TotalRegEv();
  }
  state.counters["GerarDados_ms"] = tGerar / voltas;
  state.counters["direto_ms"] = tDireto / voltas;
  state.counters["razao"] = tDireto > 0 ? tGerar / tDireto : 0;
  FecharConexao();
}

void BM_PagamentoFirebird(benchmark::State& state) { Pagamento(state, TTipoCon::FireBird); }
void BM_PagamentoPostgreSQL(benchmark::State& state) { Pagamento(state, TTipoCon::PostgreSQL); }
BENCHMARK(BM_PagamentoFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PagamentoPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

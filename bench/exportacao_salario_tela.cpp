// The bank salary export screen end to end for a company of 10,000
// employees paid by bank credit (Sicredi 240 layout, monthly kind, six
// calculated events each): created by name, its panel filled as a clerk
// fills it, checked and run (sequence numbers stored, the layout's file
// written), against the same layout run alone on the same payment data (the
// same rows read, the same file written). On embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL. Reported: both times and their
// ratio (aim: at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

#include "bench/TelaBench.h"

using namespace pl;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// Times the screen and the bare layout in turn on one loaded company, both exporting the same
// calculation period. Preencher stores the employer's account, the period and the employees;
// Leiaute sets the exporter's fields by hand, and Exportacao hands the screen the matching panel
// values as text. Branch, account, period and payment date therefore appear in all three and have
// to be changed together. Both sides are given the same folder, and the count of generated
// payments comes from the layout's last run alone.
constexpr int kEmpregados = 10000;
const int kEventos[] = {100, 150, 900, 910, 5001, 5020};

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, ENDERESTAB, "
      "NUMENDERESTAB, CEPENDERESTAB, SIGLAESTADO) VALUES (1, 1, 'Matriz', 2, '12345678000195', 'Rua A', '10', "
      "'89010100', 'SC')");
  ExecutarSQLDireto("INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO) VALUES (748, 'Sicredi')");
  ExecutarSQLDireto("INSERT INTO AGENCIA (CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA) VALUES (748, 100, '5')");
  ExecutarSQLDireto(
      "INSERT INTO ESTABAGENCIA (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, "
      "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ) VALUES (1, 1, 748, 100, '555', '1', '12', 'EMPRESA LTDA', 1)");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '1')");
  // Three values fill four places: :A gives both COMPET and DATAINICIALFOLHA, 1 June 2025. The
  // payment date, 4 July, lies inside the window of 3 to 31 July that both exports ask for.
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (1, 10, 11, :A, :A, :B, :C)",
      VarArrayOf({D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
  // The type follows from the code's range: 100 and 150 get 1, 900 and 910 get 2, 5001 and 5020
  // get 5.
  for (int e : kEventos)
    ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, REFEREVENTO, TIPOEVENTO) "
        "VALUES (:E, 'Evento', '01.01', 2, :T)",
        VarArrayOf({e, e < 900 ? 1 : (e < 5000 ? 2 : 5)}));
  std::vector<std::vector<Variant>> pessoas, contratos, locais, periodos, eventos;
  for (int f = 1; f <= kEmpregados; ++f) {
    // The base keeps the number at eleven digits for every employee: 10000000001 for the first,
    // 10000010000 for the last.
    pessoas.push_back({f, "Empregado " + std::to_string(f), std::to_string(10000000000LL + f), "01001-000"});
    // Person and contract share the number f, and each contract gets its own account, 1001 to
    // 11000.
    contratos.push_back({f, f, D(2020, 1, 1), std::to_string(1000 + f)});
    locais.push_back({f, D(2020, 1, 1)});
    // Repeats the date stored in FUNCLOCAL and the payment date of the period; a change to either
    // has to be followed here.
    periodos.push_back({f, D(2020, 1, 1), D(2025, 7, 4)});
    // Values run from 100 to 196, as f % 97 starts again at 0: employee 96 gets 196, employee 97
    // gets 100. The six events of one employee share the value, and the list ends with 60,000
    // rows.
    for (int e : kEventos) eventos.push_back({f, e, 100.0 + f % 97});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, CEP) VALUES (:A, :B, :C, :D)",
                  pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CATEGESOCIAL, MODOPGTO, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA) "
      "VALUES (1, :A, :B, 1, :C, 101, 3, 748, 100, :D, '1', 1)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
      "VALUES (1, :A, :B, 1, '01')",
      locais);
  ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA) "
      "VALUES (1, :A, 10, :B, :C)",
      periodos);
  ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
      "VALUES (1, :A, 10, :B, :C)",
      eventos);
  t.Commit();
  // On PostgreSQL the filled tables are analysed, as the server's own
  // maintenance would.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* tabela : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCPERCALCULO", "CALCULOEVENTO"}) ExecutarSQLDireto(std::string("ANALYZE ") + tabela);
}

// The layout alone, with the fields the screen gives it from its panel.
int Leiaute(const std::string& pasta) {
  // Declared before the exporter, so the exporter is destroyed first, while the transaction object
  // still exists.
  TTransacao t;
  // The same two numbers are set again below as CodigoBanco and Banco; they have to agree.
  std::unique_ptr<TmoxOExportBase> e = CriarExportadorSalario(748, 10748);
  e->GetGerarSalario().SetEmpresasParaRegE("1");
  e->CodigoEmpresa = 1;
  e->CodigoEstab = 1;
  e->Estabs = "1";
  e->NomeEstab = "Matriz";
  e->QualBanco = 2;
  e->CodigoFuncContr = "1..";
  e->CodigoBanco = 748;
  e->AgenciaEmpresa = 100;
  e->NumeroConta = "555";
  e->GerarValor = "1";
  e->DataGerac = EncodeDate(2025, 7, 3);
  e->DataPgto = EncodeDate(2025, 7, 4);
  // Copies DataGerac, so it has to come after that assignment.
  e->DataDisponivel = e->DataGerac;
  e->DataInicial = EncodeDate(2025, 7, 3);
  e->DataFinal = EncodeDate(2025, 7, 31);
  e->PastaArq = pasta;
  e->CodigoPerCalculo = 10;
  e->DataCompet = EncodeDate(2025, 6, 1);
  e->CodigoTipoCalc = 11;
  e->ValorLiqDe = -1;
  e->ValorLiqAte = -1;
  // Fixed on every call, while the screen's sequence number moves on with each run.
  e->NSA = 2;
  e->Banco = 10748;
  e->Executar();
  const int gerados = e->GetGerarSalario().Gerados;
  // The commit is part of the timed call, so its cost counts in leiaute_ms.
  t.Commit();
  return gerados;
}

void Exportacao(benchmark::State& state, TTipoCon tipo) {
  TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-exportsal-", STAFFDESK_PLUGIN);
  if (!ambiente.Pronto()) return;
  const fs::path& pasta = ambiente.Pasta();
  double tTela = 0, tLeiaute = 0;
  int voltas = 0, gerados = 0;
  for (auto _ : state) {
    auto inicio = Relogio::now();
    // Each run takes the next file sequence number (a used one is refused).
    ExecutarTelaBench("TnmoxDPExportSal",
                      {{"CodigoEmpresa", "1"}, {"CodigoEstab", "1"}, {"Banco", "10748"}, {"AgenciaEmpresa", "100"},
                       {"NumeroConta1", "555"}, {"QualBanco", "2"}, {"GerarVlr", "1"}, {"CodigoPerCalc", "10"},
                       {"Funcs", "1.."}, {"DataGerac", "03/07/2025"}, {"DataPgto", "04/07/2025"},
                       {"DataInicial", "03/07/2025"}, {"DataFinal", "31/07/2025"}, {"NumeroSeqArq", ""},
                       {"PastaArq", pasta.string()}});
    tTela += Ms(inicio);
    inicio = Relogio::now();
    gerados = Leiaute(pasta.string());
    tLeiaute += Ms(inicio);
    ++voltas;
  }
  state.counters["favorecidos"] = gerados;
  state.counters["tela_ms"] = tTela / voltas;
  state.counters["leiaute_ms"] = tLeiaute / voltas;
  // Above 1, the screen is slower than the bare layout: 900 ms against 600 ms gives 1.5. Sums
  // serve as well as means here, as both cover the same number of iterations.
  state.counters["razao"] = tLeiaute > 0 ? tTela / tLeiaute : 0;
}

void BM_ExportacaoSalarioFirebird(benchmark::State& state) { Exportacao(state, TTipoCon::FireBird); }
void BM_ExportacaoSalarioPostgreSQL(benchmark::State& state) { Exportacao(state, TTipoCon::PostgreSQL); }
// With three fixed iterations, the divisions by voltas give the mean of three runs.
BENCHMARK(BM_ExportacaoSalarioFirebird)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportacaoSalarioPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// The INSS comparison of the tax comparison screen for one competence and a
// company of 10,000 employees with their payroll tax rows, S-1200 sendings
// answered by S-5001 returns and the company's S-5011 return, run through the
// screen (returns not imported again), against a yardstick in the same run
// that reads the same payroll, return and configuration rows with one SELECT
// per table into plain datasets; both times and their ratio are reported, on
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include "bench/RetornosINSSBench.h"

namespace {

using namespace bench_inss;

// The same rows the queries read, one SELECT per table into plain datasets.
int Regua(TnDMConexao& con) {
  int lidos = 0;
  for (const char* s : {
           "SELECT * FROM ESOCIALEVENTORETORNO5011 WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5011IDEESTAB WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5011IDELOTACAO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5011INFOCRCONTRIB WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5011BASESREMUN WHERE CODIGOEMPRESA = 1",
           "SELECT CODIGOESOCIALTRANSACAO, EVENTO, STATUS, CODIGOESOCIALTRANSACAORETIF FROM ESOCIALTRANSACAO "
           "WHERE "
           "CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALDADOSS1200 WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALEVENTORETORNO5001 WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5001IDEESTABLOT WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5001INFOCATEGINCID WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5001INFOPERREF WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALRET5001INFOCPCALC WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM FUNCPESSOA",
           "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM LOTACAO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM GPS WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM TIPOCONTRATO",
           "SELECT * FROM FUNCOUTRAEMP WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM TERCEIROPGTO WHERE CODIGOEMPRESA = 1",
           "SELECT * FROM ESOCIALDADOSS2299 WHERE CODIGOEMPRESA = 1",
       }) {
    auto ds = ExecutarSQL(s, Variant(), true, false, -1, {}, &con);
    lidos += ds->RecordCount();
  }
  return lidos;
}

void Comparativo(benchmark::State& state, TTipoCon tipo) {
  RodarTelaContraRegua(state, tipo, TnRetornosINSSBench{"S-1200", true, true, true},
                       "TnMoxDPRelatorioComparativoImpostosESocial",
                       {{"pCompetencia", "06/2025"},
                        {"pIndApuracao", "1"},
                        {"pAtualizarRetornoseSocial", "0"},
                        {"pTipoRel", "1"},
                        {"pListar", "2"},
                        {"pValorDesconsiderar", "0,50"},
                        {"pImposto", "1"},
                        {"pDetalharImpostos", "0"},
                        {"pQuebra", "2"},
                        {"pCodigoEmpresa", "1"}},
                       Regua);
}

}  // namespace

BENCHMARK_CAPTURE(Comparativo, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Comparativo, PostgreSQL, TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RodarEImprimirTempos(argc, argv); }

// The native eSocial audits of one closed competence for a company of
// 10,000 workers with S-1200 and S-1210 sendings and payroll payments, run
// through the screen, against a yardstick in the same run that reads the
// same rows with one SELECT per table and writes the same finding rows,
// after the same delete, with one statement prepared once in one
// transaction; both times and their ratio are reported, on embedded
// Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

using namespace pl;

constexpr int kTrabalhadores = 10000;
const char* const kRegras = "ET_6;EP_3;EP_6;EP_7;EP_8;NP_5";

struct TTempos {
  double tela = 0, regua = 0;
  int achados = 0;
};
std::map<TTipoCon, TTempos> tempos;

std::string Cpf(int c) { return std::to_string(10000000000LL + c); }

void Preencher(TnDMConexao& con) {
  con.StartTransaction(1);
  for (const char* s : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 1, "
           "'S-1299', 8)",
           "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (1, 1, "
           "DATE '2025-06-01', 1)",
           "INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
           "VALUES (1, DATE '2025-06-01', 1082, 1)",
           "INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (100, '01.01')",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 1, 1, "
           "DATE '2025-06-01')",
       })
    ExecutarSQLDireto(s, Variant(), &con);
  ExecutarSQLDireto(std::string("INSERT INTO AUDITORIAESOCIALREGRAS (CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB, "
                                "AUDITORIAS) VALUES (1082, '', '") + kRegras + "')",
                    Variant(), &con);
  std::vector<std::vector<Variant>> pessoa, contrato, folha, calculo, transacao, s1200, s1210;
  const Variant junho = Variant::FromDate(EncodeDate(2025, 6, 1));
  for (int c = 1; c <= kTrabalhadores; ++c) {
    pessoa.push_back({c, Cpf(c), "Trabalhador " + std::to_string(c)});
    contrato.push_back({c, c});
    folha.push_back({c});
    // Every other worker calculated again after the sendings.
    const TDateTime calculo_em = EncodeDateTime(2025, 6, c % 2 ? 25 : 20, 10, 0, 0, 0);
    calculo.push_back({c, Variant::FromDate(calculo_em)});
    const TDateTime envio = EncodeDateTime(2025, 6, 22, 10, 0, 0, 0);
    // Every tenth worker has no S-1210; every hundredth S-1200 is rejected.
    transacao.push_back({1000000 + c, "S-1200", c % 100 ? 8 : 3, Variant::FromDate(envio)});
    s1200.push_back({1000000 + c, junho, Cpf(c)});
    if (c % 10) {
      transacao.push_back({2000000 + c, "S-1210", 8, Variant::FromDate(envio)});
      s1210.push_back({2000000 + c, junho, Cpf(c)});
    }
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC) VALUES (:P, :C, :N)", pessoa, &con);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM, CATEGESOCIAL) VALUES (1, :F, :P, 1, DATE '2020-01-01', 101)",
                  contrato, &con);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA, "
                  "GERARESOCIAL) VALUES (1, :F, 1, DATE '2025-06-28', 1)",
                  folha, &con);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "DATAHORALCTO) VALUES (1, :F, 1, 100, :D)",
                  calculo, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATAHORALCTO) "
                  "VALUES (1, :T, :E, :S, :D)",
                  transacao, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, "
                  ":T, :C, :F)",
                  s1200, &con);
  ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, "
                  ":T, :C, :F)",
                  s1210, &con);
  con.Commit(1);
  // A live database has statistics of its tables: without them PostgreSQL
  // plans the freshly loaded tables as empty (nested loops of 10,000 x 10,000).
  AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCPERCALCULO", "CALCULOEVENTO", "ESOCIALTRANSACAO",
                         "ESOCIALDADOSS1200", "ESOCIALDADOSS1210", "PERIODOCALCULO", "EVENTO"},
                        &con);
}

// The same reads, one SELECT per table, and the same rows written.
void Regua(TnDMConexao& con, const std::vector<std::vector<Variant>>& achados) {
  con.StartTransaction(1);
  int lidos = 0;
  for (const char* s : {
           "SELECT CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATAHORALCTO, CODIGOESOCIALTRANSACAORETIF FROM "
           "ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1",
           "SELECT CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC FROM ESOCIALDADOSS1200 WHERE CODIGOEMPRESA = 1",
           "SELECT CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC FROM ESOCIALDADOSS1210 WHERE CODIGOEMPRESA = 1",
           "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, DATAHORALCTO FROM CALCULOEVENTO WHERE "
           "CODIGOEMPRESA = 1",
           "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAPGTOFOLHA, GERARESOCIAL FROM FUNCPERCALCULO WHERE "
           "CODIGOEMPRESA = 1",
           "SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA, DATAADM, DATADEM, CATEGESOCIAL FROM FUNCCONTRATO WHERE "
           "CODIGOEMPRESA = 1",
           "SELECT CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC FROM FUNCPESSOA",
           "SELECT CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1",
       }) {
    auto ds = ExecutarSQL(s, Variant(), true, false, -1, {}, &con);
    lidos += ds->RecordCount();
  }
  benchmark::DoNotOptimize(lidos);
  ExecutarSQLDireto("DELETE FROM AUDITORIAESOCIALDETALHE WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '2025-06-01'",
                    Variant(), &con);
  ExecutarSQLLote("INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, "
                  "VARIACAOIMPOSTODCTFWEB, AUDITORIA, DESCRICAO) VALUES (:E, :C, :I, :V, :A, :D)",
                  achados, &con);
  con.Commit(1);
}

void Auditorias(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  nConfig().SetValor("UtilizaAuditoria", "1");
  Preencher(con);
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = "TnMoxDPAuditoriasNativas";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCompet", "06/2025"}, {"pIndApuracao", "1"}};
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    if (r.Codigo != csConcluido || r.Arvore.ParaTexto().find("sucesso") == std::string::npos)
      state.SkipWithError((r.Mensagem + r.Arvore.ParaTexto()).c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    auto ds = ExecutarSQL(
        "SELECT CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB, AUDITORIA, DESCRICAO FROM "
        "AUDITORIAESOCIALDETALHE");
    std::vector<std::vector<Variant>> achados;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<Variant> l;
      for (int i = 0; i < 6; ++i) l.push_back(ds->Fields(i)->AsVariant());
      achados.push_back(l);
    }
    tempos[tipo].achados = static_cast<int>(achados.size());
    const auto t2 = std::chrono::steady_clock::now();
    Regua(con, achados);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  nConfig().SetValor("UtilizaAuditoria", "0");
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

}  // namespace

BENCHMARK_CAPTURE(Auditorias, Firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Auditorias, PostgreSQL, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d trabalhadores, %d achados, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kTrabalhadores, t.achados, t.tela, t.regua,
                t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}

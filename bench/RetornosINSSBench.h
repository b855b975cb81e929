#pragma once
// The company the INSS-return benchmarks share (the tax comparison and the
// DCTFWeb consultation): one establishment, its GPS, FPAS and S-5011 return
// rows, and N workers (FOLHA_BENCH_TRABALHADORES, default 10,000) with their
// payroll tax rows, S-1200 sendings and S-5001 returns; and the run of a
// screen against its yardstick, whose times the program prints at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"

namespace bench_inss {

using namespace pl;

// How the S-5001 rows are stored: the screens read them in two forms.
struct TnRetornosINSSBench {
  std::string EventoRetorno = "S-5001";  // EVENTO of the S-5001 rows
  bool IndSimples = false;               // INFOCATEGINCID.INDSIMPLES written (0)
  bool BasesPorPeriodo = false;          // bases in INFOPERREF, else INFOBASECS
  bool BasesRemun5011 = false;           // an S-5011 base row of the lotação
};

// FOLHA_BENCH_TRABALHADORES changes the size (to see how the run grows).
inline const int kTrabalhadores = [] {
  const char* n = std::getenv("FOLHA_BENCH_TRABALHADORES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

struct TTempos {
  double tela = 0, regua = 0;
  int linhas = 0;
};
inline std::map<TTipoCon, TTempos> tempos;

inline std::string Cpf(int c) { return std::to_string(10000000000LL + c); }

inline void PreencherRetornosINSS(TnDMConexao& con, const TnRetornosINSSBench& o) {
  con.StartTransaction(1);
  for (const char* s : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
           "'12345678000195')",
           "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 1, 1)",
           "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', "
           "99)",
           "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS, PORTEEMP) VALUES (1, "
           "DATE '2020-01-01', 1, 1)",
           "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CENTRAL, ATIVIDADESIMPLES, "
           "CODIGOTABGPS) VALUES (1, 1, '01', 0, 0, 1)",
           "INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCDIRAUTON, PERCPARTEEMP, "
           "PERCPARTESAT, "
           "PERCACRESCFAP, PERCPARTETERC) VALUES (1, 1, DATE '2020-01-01', 20, 20, 2, 1, 5.8)",
           "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOTABGPS, DATAINICIAL) VALUES (1, 1, 1, "
           "DATE '2020-01-01')",
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')",
           "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC) VALUES (1)",
           "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
           "DATAINICIALFOLHA, "
           "DATAFINALFOLHA, SEQ) VALUES (1, 100, 1, DATE '2025-06-01', DATE '2025-06-01', DATE '2025-06-30', "
           "1)",
           "INSERT INTO TABELAALIQUOTACODIGOFPAS (CODIGOFPAS, TIPOFPAS, DATAINICIAL, SALARIOEDUCACAO, INCRA, "
           "SENAI, "
           "SESI, SEBRAE) VALUES (515, 0, DATE '2020-01-01', 2.5, 0.2, 1.0, 1.5, 0.6)",
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, "
           "1, "
           "'S-1299', 8)",
           "INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, "
           "INDAPURACAO, NRINSC, CLASSTRIB) VALUES (1, 1, 'S-5011', DATE '2025-06-01', 1, '12345678', '99')",
           "INSERT INTO ESOCIALRET5011IDEESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, "
           "TPINSC, "
           "NRINSC, ALIQRAT, FAP, ALIQRATAJUST) VALUES (1, 1, 'S-5011', 1, 1, '12345678000195', 2, 1, 2)",
           "INSERT INTO ESOCIALRET5011IDELOTACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, "
           "SEQLOTACAO, CODLOTACAO, FPAS, CODTERCS) VALUES (1, 1, 'S-5011', 1, 1, '1', 515, '0115')",
       })
    ExecutarSQLDireto(s, Variant(), &con);
  if (o.BasesRemun5011)
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALRET5011BASESREMUN (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, "
        "SEQLOTACAO, SEQ, INDINCID, CODCATEG) VALUES (1, 1, 'S-5011', 1, 1, 1, 1, 101)",
        Variant(), &con);
  const char* codigos[][2] = {
      {"108201", "2700000"}, {"113801", "6000000"}, {"164601", "600000"}, {"117001", "750000"}};
  int seq = 0;
  for (const auto& c : codigos) {
    ++seq;
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALRET5011INFOCRESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, "
        "SEQ, TPCR, VRCR, VRSUSPCR) VALUES (1, 1, 'S-5011', 1, :S, :T, :V, 0)",
        Variant{seq, c[0], c[1]}, &con);
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, "
        "TPCR, VRCR, VRCRSUSP) VALUES (1, 1, 'S-5011', :S, :T, :V, 0)",
        Variant{seq, c[0], c[1]}, &con);
  }
  std::vector<std::vector<Variant>> pessoa, contrato, local, folha, imposto, transacao, s1200, r5001,
      estabLot, categ, bases, cp;
  const Variant junho = Variant::FromDate(EncodeDate(2025, 6, 1));
  for (int c = 1; c <= kTrabalhadores; ++c) {
    const std::int64_t t = 1000000 + c;
    pessoa.push_back({c, Cpf(c), "Trabalhador " + std::to_string(c)});
    contrato.push_back({c, c});
    local.push_back({c});
    folha.push_back({c});
    imposto.push_back({c, 3000.0, 600.0, 270.0, 174.0});
    transacao.push_back({Variant(t)});
    s1200.push_back({Variant(t), junho, Cpf(c), std::to_string(c)});
    r5001.push_back({Variant(t), junho, Cpf(c)});
    estabLot.push_back({Variant(t)});
    categ.push_back({Variant(t)});
    bases.push_back({Variant(t), 1, 11, 3000.0});
    bases.push_back({Variant(t), 2, 21, c % 50 ? 270.0 : 270.3});
    cp.push_back({Variant(t), c % 50 ? 270.0 : 270.3});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC) VALUES (:P, :C, :N)", pessoa,
                  &con);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
      "DATAADM, CATEGESOCIAL, FORMACALCULO) VALUES (1, :F, :P, 1, DATE '2020-01-01', 101, 1)",
      contrato, &con);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
      "VALUES (1, :F, DATE '2020-01-01', 1, '01')",
      local, &con);
  ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES "
      "(1, :F, 100, DATE '2020-01-01')",
      folha, &con);
  ExecutarSQLLote(
      "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
      "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSFUNC, BASEINSSEMP, "
      "BASEINSS13EMP, INSSPARTEEMP, INSSPARTESAT, ACRESFAP, VALORINSS, INSSPARTETERC) VALUES (1, 100, :F, "
      "1, 1, 1, 0, '01', '1', :B, :B, 0, :E, 60, 0, :V, :T)",
      imposto, &con);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, "
      ":T, 'S-1200', 8)",
      transacao, &con);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
      "INDAPURACAO, CONTRATOEMPREGADO) VALUES (1, :T, :C, :F, 1, :K)",
      s1200, &con);
  const std::string ev = o.EventoRetorno;
  ExecutarSQLLote(
      "INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, "
      "INDAPURACAO, CPFTRAB) VALUES (1, :T, '" +
          ev + "', :C, 1, :F)",
      r5001, &con);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, "
      "TPINSC, NRINSC, CODLOTACAO) VALUES (1, :T, '" +
          ev + "', 1, 1, '12345678000195', '1')",
      estabLot, &con);
  ExecutarSQLLote(o.IndSimples
                      ? "INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, "
                        "EVENTO, SEQESTABLOT, SEQEVENTO, CODCATEG, INDSIMPLES) VALUES (1, :T, '" +
                            ev + "', 1, 1, 101, 0)"
                      : "INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, "
                        "EVENTO, SEQESTABLOT, SEQEVENTO, CODCATEG) VALUES (1, :T, '" +
                            ev + "', 1, 1, 101)",
                  categ, &con);
  // The bases per worker: by reference period (INFOPERREF) or by kind (INFOBASECS).
  ExecutarSQLLote(
      o.BasesPorPeriodo
          ? "INSERT INTO ESOCIALRET5001INFOPERREF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
            "SEQESTABLOT, SEQEVENTO, SEQ, PERREF, IND13, TPVALOR, VALOR) VALUES (1, :T, '" +
                ev + "', 1, 1, :S, DATE '2025-06-01', 0, :P, :V)"
          : "INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, "
            "SEQESTABLOT, SEQEVENTO, SEQ, IND13, TPVALOR, VALOR) VALUES (1, :T, '" +
                ev +
                "', 1, 1, :S, 0, "
                ":P, :V)",
      bases, &con);
  ExecutarSQLLote(
      "INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, "
      "TPCR, VRCPSEG, VRDESCSEG) VALUES (1, :T, '" +
          ev + "', 1, '108201', :V, :V)",
      cp, &con);
  con.Commit(1);
  // Statistics, as autovacuum would have them on a server.
  if (con.PegarTipoCon() == TTipoCon::PostgreSQL)
    for (const char* t : {"ESOCIALTRANSACAO", "ESOCIALDADOSS1200", "ESOCIALEVENTORETORNO5001",
                          "ESOCIALRET5001IDEESTABLOT", "ESOCIALRET5001INFOCATEGINCID",
                          o.BasesPorPeriodo ? "ESOCIALRET5001INFOPERREF" : "ESOCIALRET5001INFOBASECS",
                          "ESOCIALRET5001INFOCPCALC", "IMPOSTOCALCULO", "FUNCPERCALCULO", "FUNCCONTRATO",
                          "FUNCPESSOA", "FUNCLOCAL", "ESOCIALEVENTORETORNO5011", "ESOCIALRET5011IDEESTAB",
                          "ESOCIALRET5011IDELOTACAO", "ESOCIALRET5011INFOCRCONTRIB", "ESOCIALRET5011BASESREMUN",
                          "PERIODOCALCULO", "ESTAB", "LOTACAO", "GPS", "ESOCIALCFG", "TIPOCONTRATO", "FUNCOUTRAEMP",
                          "TERCEIROPGTO", "ESOCIALDADOSS2299", "EMPRESA"})
      ExecutarSQLDireto(std::string("ANALYZE ") + t, Variant(), &con);
}

// Runs the screen once per iteration against the yardstick, on the company
// above, in a scratch output folder; keeps both times for ImprimirTempos.
inline void RodarTelaContraRegua(benchmark::State& state, TTipoCon tipo, const TnRetornosINSSBench& opcoes,
                                 const std::string& tela,
                                 std::vector<std::pair<std::string, std::string>> valores,
                                 const std::function<int(TnDMConexao&)>& regua) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  TnDMConexao& con = banco->Abrir();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  const TnConfigSaida saida = ConfigSaida();
  std::string modelo = (std::filesystem::temp_directory_path() / "bench-inss.XXXXXX").string();
  if (::mkdtemp(modelo.data()) == nullptr) {
    state.SkipWithError("não foi possível criar a pasta temporária");
    return;
  }
  const std::filesystem::path pasta = modelo;
  ConfigSaida().Pasta = pasta.string();
  PreencherRetornosINSS(con, opcoes);
  for (auto _ : state) {
    TnPedidoExecucao p;
    p.Tela = tela;
    p.ConferirSelecao = false;
    p.Valores = valores;
    const auto t0 = std::chrono::steady_clock::now();
    const TnResultadoExecucao r = ExecutarTela(p);
    const auto t1 = std::chrono::steady_clock::now();
    if (r.Codigo != csConcluido) state.SkipWithError(r.Mensagem.c_str());
    tempos[tipo].tela = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const auto t2 = std::chrono::steady_clock::now();
    tempos[tipo].linhas = regua(con);
    const auto t3 = std::chrono::steady_clock::now();
    tempos[tipo].regua = std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  // With FOLHA_BENCH_LINHAS=<prefix>: the screen run again as the host runs
  // it and every row of its datasets written, in their order, to
  // <prefix>.<database>, to compare two versions.
  if (const char* prefixo = std::getenv("FOLHA_BENCH_LINHAS"); prefixo && *prefixo) {
    std::ofstream f(std::string(prefixo) + (tipo == TTipoCon::PostgreSQL ? ".postgresql" : ".firebird"),
                    std::ios::binary);
    auto* t = dynamic_cast<TnDMDovodOroza*>(CriarDM(tela, nullptr, "BenchRetornosINSS"));
    t->CriarForm();
    t->SetExecucaoHost(false);
    for (const auto& [k, v] : valores) t->Item(k).SetAsString(v);
    t->Executar();
    for (const auto& [nome, ds] : t->npqDovodOroza->DataSets()) {
      if (!ds || !ds->Active()) continue;
      for (ds->First(); !ds->Eof(); ds->Next()) {
        f << nome;
        for (int i = 0; i < ds->FieldCount(); ++i)
          f << '|' << (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString());
        f << '\n';
      }
    }
    DestruirDM(tela, "BenchRetornosINSS");
  }
  ConfigSaida() = saida;
  std::error_code ec;
  std::filesystem::remove_all(pasta, ec);
  FecharConexao();
  if (modulo) DescarregarPlugin(modulo);
}

// Runs the registered benchmarks and prints each database's times and ratio.
inline int RodarEImprimirTempos(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [tipo, t] : tempos)
    std::printf("%s: %d trabalhadores, %d linhas lidas pela régua, tela %.0f ms, régua %.0f ms, razão %.2f\n",
                tipo == TTipoCon::FireBird ? "Firebird" : "PostgreSQL", kTrabalhadores, t.linhas, t.tela,
                t.regua, t.regua > 0 ? t.tela / t.regua : 0.0);
  return 0;
}

}  // namespace bench_inss

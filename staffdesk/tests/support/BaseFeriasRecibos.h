#pragma once
// The database of the vacation-receipt screens (one-third bonus, payments
// in instalments, vacation events) for the Firebird and PostgreSQL test
// programs: the plug-in loaded, the calculations the screens ask for
// recorded (and taken over) through their observer, and builders of
// employees, events, receipts, their calculated events and movements.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

class BaseFeriasRecibos : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  struct Pedido {
    int tipo = 0;
    std::string empresas, funcs;
    pl::TDateTime compet = 0, inicio = 0, fim = 0, pgto = 0;
    int seq = 0;
    double percentual = 0;
    int simulado = 0;
  };

  void SetUp() override {
    if (!AbrirBanco()) GTEST_SKIP() << "FOLHA_PG não definido";
    CarregarPlugin();
    if (HasFatalFailure()) return;
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 1)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (2, 1)",
             "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  bool AbrirBanco() {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) return false;
    banco_->Abrir();
    return true;
  }

  void CarregarPlugin() {
    const std::string caminho = pl::JuntoAoPrograma(STAFFDESK_PLUGIN);
    modulo_ = pl::CarregarPlugin(caminho);
    pl::LimparExternalVars();
    void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    using Fn = std::function<bool(TCalculoFolha&)>* (*)();
    auto fn = reinterpret_cast<Fn>(dlsym(h, "StaffdeskObservadorCalculoFerias"));
    dlclose(h);
    ASSERT_NE(fn, nullptr);
    observador_ = fn();
    *observador_ = [this](TCalculoFolha& c) {
      pedidos_.push_back({static_cast<int>(c.CodigoTipoCalc), c.Empresas, c.Funcs, c.Compet, c.DataInicial,
                          c.DataFinal, c.DataPgto, c.SeqReciboFerias, c.PercentualReciboFerias,
                          static_cast<int>(c.Simulado)});
      return assumirCalculos_;
    };
    pl::TnRespostasDialogo::Instancia().Limpar();
  }

  void TearDown() override {
    if (observador_) *observador_ = nullptr;
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    for (const auto& a : arquivosCriados_) std::filesystem::remove(a, ec);
  }

  static pl::TDateTime Data(const std::string& texto) {
    pl::TDateTime d = 0;
    EXPECT_TRUE(pl::TryStrToDateTime(texto, d)) << texto;
    return d;
  }
  static pl::Variant D(const std::string& texto) {
    return texto.empty() ? pl::Variant::Null() : pl::Variant::FromDate(Data(texto));
  }

  static void Evento(int codigo, const char* estrut, int proced = 0, int tipoRef = 0) {
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, TIPOEVENTO) "
        "VALUES (:C, :D, :E, :P, :R, 1)",
        pl::VarArrayOf({codigo, "Evento " + std::to_string(codigo), std::string(estrut), proced, tipoRef}));
  }

  // A contract with its person, union and location rows.
  static void Empregado(int empresa, int contrato, const std::string& nome, int formaCalculo = 1,
                        int tipoContr = 1) {
    pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)",
                          pl::VarArrayOf({empresa * 1000 + contrato, nome}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "FORMACALCULO) VALUES (:E, :C, :P, :T, DATE '2020-01-01', :F)",
        pl::VarArrayOf({empresa, contrato, empresa * 1000 + contrato, tipoContr, formaCalculo}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
        "VALUES (:E, :C, DATE '2020-01-01', 1)",
        pl::VarArrayOf({empresa, contrato}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "
        "VALUES (:E, :C, DATE '2020-01-01', 1)",
        pl::VarArrayOf({empresa, contrato}));
  }

  struct Recibo {
    int empresa = 1, contrato = 0;
    std::string dataInicial = "01/01/2024", inicio, fim, retorno, pgto;
    int seq = 1;
    int dias = 20, abono = 0;
    std::string pagaUmTerco = "0";
    double percentual = 0;
  };
  static void Gravar(const Recibo& r) {
    pl::ExecutarSQLDireto(
        "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "DATAFINALFERIAS, DATARETORNOFERIAS, DATAPGTO, DIASFERIAS, DIASABONO, PAGAUMTERCO, TIPORECIBO, "
        "PAGAADTO13, DESCADTO, DESCONTPARCELA, FORMAGERACAO, PERCENTUALRECIBOFERIAS, DATAAVISO, ORIGEMDADO) "
        "VALUES (:E, :C, :DI, :DIF, :S, :DF, :DR, :DP, :DIAS, :AB, :PU, 1, '0', '0', '0', 2, :PERC, :DA, 1)",
        pl::VarArrayOf({r.empresa, r.contrato, D(r.dataInicial), D(r.inicio), r.seq, D(r.fim), D(r.retorno),
                        D(r.pgto), r.dias, r.abono, r.pagaUmTerco, r.percentual, D(r.inicio)}));
  }
  static void Calculado(const Recibo& r, int evento, double valor, double refer = 0, int seq = 0) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) "
        "VALUES (:E, :C, :DI, :DIF, :S, :EV, :B, :R, :V, 1)",
        pl::VarArrayOf({r.empresa, r.contrato, D(r.dataInicial), D(r.inicio), seq ? seq : r.seq, evento,
                        valor, refer, valor}));
  }
  static void Movimento(const Recibo& r, int seqRecibo, int evento, int seqMov, double valor, double refer = 0) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO, ORIGEMDADO) "
        "VALUES (:E, :C, :DI, :DIF, :S, :EV, :Q, :R, :V, 0)",
        pl::VarArrayOf({r.empresa, r.contrato, D(r.dataInicial), D(r.inicio), seqRecibo, evento, seqMov, refer,
                        valor}));
  }

  // The rows of a query, each as its columns' texts joined by "|"
  // (numbers with a decimal point, dates dd/mm/yyyy, null as "-").
  static std::vector<std::string> Linhas(const std::string& sql) {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        if (i) l += "|";
        pl::TField* f = ds->Fields(i);
        if (f->IsNull())
          l += "-";
        else if (f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime ||
                 f->DataType() == pl::ftTimeStamp)
          l += pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
        else if (f->DataType() == pl::ftString || f->DataType() == pl::ftFixedChar ||
                 f->DataType() == pl::ftWideString)
          l += pl::Trim(f->AsString());
        else {
          std::string n = pl::FloatToStr(f->AsFloat());
          std::replace(n.begin(), n.end(), ',', '.');
          l += n;
        }
      }
      r.push_back(l);
    }
    return r;
  }

  std::string Arquivo(const std::string& conteudo) {
    const auto p = std::filesystem::temp_directory_path() /
                   ("ferias-recibos-" + std::to_string(::getpid()) + "-" + std::to_string(++arquivos_) + ".csv");
    std::ofstream(p) << conteudo;
    arquivosCriados_.push_back(p);
    return p.string();
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::function<bool(TCalculoFolha&)>* observador_ = nullptr;
  std::vector<Pedido> pedidos_;
  bool assumirCalculos_ = true;
  int arquivos_ = 0;
  std::vector<std::filesystem::path> arquivosCriados_;
};

}  // namespace teste

// The company-specific records of the outside Vroz service: one company's
// event list copied to others, and the company rows of a kind of shared
// record that the companies' data use and that are still missing.
#include <algorithm>
#include <iterator>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

// "Exportação Eventos Vroz para outras Empresas".
class TnMoxDPExportaEventoVroz : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    try {
      pl::ExecutarSQLDireto(
          "insert into EventoVroz (CodigoEmpresa ,CodigoEvento ,SEQ ,CodigoEstab) select ED.CodigoEmpresa , "
          "E.CodigoEvento , E.SEQ , E.CodigoEstab from Empresa ED , EventoVroz E where E.CodigoEmpresa = "
          ":CodigoEmpresa " +
              pl::FilterInterval("ED.CodigoEmpresa", pl::Trim(Param("pCodigoEmpresaDest"))),
          pl::Variant(pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0)));
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Não foi possível exportar.") + e.what());
    }
    pl::nMessageDlg("Exportação realizada com sucesso!", pl::EhCloud() ? pl::mtWarning : pl::mtInformation, {"OK"});
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPExportaEventoVroz::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa de Origem", .Hint = "Informe o código da empresa de origem",
     .Requerid = true, .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresaDest", .Caption = "Empresas de Destino", .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true, .Requerid = true},
};

std::span<const pl::ParamItemDef> TnMoxDPExportaEventoVroz::FormParams() const { return Form; }

// "Integrar Cadastros Vroz".
class TnMoxDPExportaDadosVroz : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Integrar Cadastros Vroz";
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const std::string opcao = pl::Trim(Param("pTabelaDuplicar"));
    const struct {
      const char* opcao;
      const char* origem;
      const char* tabela;
      const char* codigo;
    } tipos[] = {{"01", "Evento", "EventoEmp", "CodigoEvento"},
                 {"05", "FuncCargo", "CargoEmpresa", "CodigoCargo"},
                 {"10", "FuncEscala", "EscalaEmpresa", "CodigoEscala"},
                 {"15", "FuncSindicato", "SindicatoEmpresa", "CodigoSind"},
                 {"20", "FuncEstabil", "EstabilidadeEmpresa", "CodigoEstabil"},
                 {"25", "FuncContrato", "TipoContratoEmpresa", "CODIGOTIPOCONTR"}};
    const auto* t = std::find_if(std::begin(tipos), std::end(tipos), [&](const auto& x) { return opcao == x.opcao; });
    if (t == std::end(tipos)) throw pl::Exception("Tabela inválida: " + opcao);
    const bool comData = opcao == "01" || opcao == "05";
    std::string sql =
        comData ? "Insert into %0:s (CodigoEmpresa, %1:s, DataInicial, Status ) Select distinct O.CodigoEmpresa, "
                  "O.%1:s, O.DataInicial, O.Status from %2:s O Where not exists(Select 1 from %0:s D where "
                  "D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.%1:s = O.%1:s)"
                : "Insert into %0:s (CodigoEmpresa, %1:s ) Select distinct O.CodigoEmpresa, O.%1:s from %2:s O Where "
                  "not exists(Select 1 from %0:s D where D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.%1:s = O.%1:s)";
    sql = pl::Format(sql, {pl::Variant(t->tabela), pl::Variant(t->codigo), pl::Variant(t->origem)}) +
          pl::FilterInterval("O.CodigoEmpresa", pl::Trim(Param("pCodigoEmpresaDest")));
    try {
      pl::TTransacao tr;
      pl::ExecutarSQLDireto(sql);
      tr.Commit();
      MsgTree(pl::ntMsgInformacao, "Inclusão de dados realizado com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgErro, std::string("Ocorreu um problema na inserção do registro") + e.what());
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPExportaDadosVroz::Form[] = {
    {.Alias = "pCodigoEmpresaDest", .Caption = "Empresas de Destino", .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pTabelaDuplicar", .Caption = "Tabela", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Evento=01;Cargo=05;Escala=10;Sindicato=15;Estabilidade=20;Tipo Contrato=25",
     .Hint = "Informe a tabela para duplicar para as tabelas do Vroz", .Requerid = true},
};

std::span<const pl::ParamItemDef> TnMoxDPExportaDadosVroz::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExportaEventoVroz);
PL_REGISTER_CLASS(staffdesk::TnMoxDPExportaDadosVroz);

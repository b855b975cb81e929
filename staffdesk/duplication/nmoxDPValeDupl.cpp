#include "staffdesk/duplication/nmoxDPValeDupl.h"

#include <exception>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

const ParamItemDef TnmoxDPValeDupl::Form[] = {
    {.Alias = "CodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Funcs",
     .Caption = "Contratos",
     .Dicionario = "CodigoFuncContr",
     .ConsultFields = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Código do Contrato dos Funcionários",
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "DataOrigemVale",
     .Caption = "Data Origem Vale",
     .Dicionario = "DICDATA",
     .Hint = "Data Origem Vale",
     .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "DataDestinoVale",
     .Caption = "Data Destino Vale",
     .Dicionario = "DICDATA",
     .Hint = "Data Destino Vale",
     .Requerid = true,
     .Tipo = TnTipoValor::Data},
    {.Alias = "CompetDestinoVale",
     .Caption = "Competência Destino Vale",
     .Dicionario = "DICDATAMESANO",
     .Hint = "Competência Destino Vale",
     .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
};

std::span<const ParamItemDef> TnmoxDPValeDupl::FormParams() const { return Form; }

void TnmoxDPValeDupl::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "04 Cálculo\\060 Vales";
  a.SetCaption("Duplicação");
  a.MenuIndex = 30;
}

void TnmoxDPValeDupl::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The run is one transaction of its own, a save point per voucher.
  SetNaoCriarTrans(true);
}

void TnmoxDPValeDupl::DataModuleDestroy() {
  TnDMDovodOroza::DataModuleDestroy();
  cValeParcela.reset();
}

void TnmoxDPValeDupl::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamChange(item);
  if (SameText(item.Alias, "CodigoGrupoProc")) {
    const bool semGrupo = Trim(item.GetAsString()).empty();
    EdEnabledField("Empresas", semGrupo);
    EdEnabledField("Funcs", semGrupo);
    if (semGrupo) {
      Item("Empresas").SetAsString(PegarValorExternalVar("gCodigoEmpresa"));
    } else {
      Item("Empresas").SetAsString("");
      Item("Funcs").SetAsString("");
    }
  } else if (SameText(item.Alias, "Empresas")) {
    const std::string e = Trim(item.GetAsString());
    const bool umaEmpresa = !e.empty() && e.find("..") == std::string::npos && e.find(';') == std::string::npos;
    if (!umaEmpresa) Item("Funcs").SetAsString("");
    EdEnabledField("Funcs", umaEmpresa);
  }
}

void TnmoxDPValeDupl::npqDovodOrozaParamExit(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamExit(item);
  if (SameText(item.Alias, "DataDestinoVale") && !Trim(item.GetAsString()).empty())
    Item("CompetDestinoVale").SetAsDate(StartOfTheMonth(item.GetAsDate()));
}

void TnmoxDPValeDupl::Refresh() {
  TnDMDovodOroza::Refresh();
  Item("Empresas").SetAsString(Trim(Param("CodigoGrupoProc")).empty() ? PegarValorExternalVar("gCodigoEmpresa")
                                                                      : std::string());
}

void TnmoxDPValeDupl::Executar() {
  TnDMDovodOroza::Executar();
  DuplicarVales();
}

void TnmoxDPValeDupl::DuplicarVales() {
  struct TLiberar {
    std::unique_ptr<TnClientDataSet>& c;
    ~TLiberar() { c.reset(); }
  } liberar{cVale};
  const Variant origem = Variant::FromDate(DateOf(Item("DataOrigemVale").GetAsDate()));
  const Variant destino = Variant::FromDate(DateOf(Item("DataDestinoVale").GetAsDate()));
  const TDateTime compet = DateOf(StartOfTheMonth(Item("CompetDestinoVale").GetAsDate()));
  const std::string grupo = Trim(Param("CodigoGrupoProc"));
  std::string sql =
      "SELECT V.CODIGOEMPRESA, V.CODIGOFUNCCONTR, V.SEQ, V.CODIGOTIPOVALE, V.DOCUMENTO AS NUMERODCTO, V.VALORBRUTO, "
      "V.DESCONTOIR, V.VALORLIQUIDO, V.COMPETINICIAL, V.NUMEROPARCELA FROM VALE V";
  if (!grupo.empty()) sql += " JOIN GRUPOEMPRESA GE ON GE.CODIGOEMPRESAPROC = V.CODIGOEMPRESA";
  sql += " WHERE V.DATAINICIAL IS NULL AND V.DATAINICIALFERIAS IS NULL AND V.DATAVALE = :DATAVALE ";
  const std::string empresas = Trim(Param("Empresas"));
  if (!grupo.empty()) {
    sql += " AND GE.CODIGOGRUPOPROC = " + InteiroParaSQL(StrToIntDef(grupo, 0)) + " ";
  } else if (!empresas.empty()) {
    sql += FilterInterval("V.CODIGOEMPRESA", empresas, tiNumeric, 0, true) + " ";
    const std::string funcs = Trim(Param("Funcs"));
    if (!funcs.empty()) sql += FilterInterval("V.CODIGOFUNCCONTR", funcs, tiNumeric, 0, true) + " ";
  }
  sql += " ORDER BY V.CODIGOEMPRESA, V.CODIGOFUNCCONTR, V.SEQ";
  cVale = ExecutarSQL(sql, origem);
  std::string falhas, mensagens;
  {
    TTransacao transacao;
    for (cVale->First(); !cVale->Eof(); cVale->Next()) {
      TnClientDataSet& v = *cVale;
      const Variant empresa = v.FieldByName("CODIGOEMPRESA")->AsVariant();
      const Variant contrato = v.FieldByName("CODIGOFUNCCONTR")->AsVariant();
      const Variant seq = v.FieldByName("SEQ")->AsVariant();
      // The voucher and its instalments are copied whole or not at all.
      TSavePoint ponto;
      try {
        ExecutarSQLDireto("ValeIns2",
                          VarArrayOf({empresa, contrato, destino, seq, v.FieldByName("CODIGOTIPOVALE")->AsVariant(), 1,
                                      v.FieldByName("NUMERODCTO")->AsVariant(), v.FieldByName("VALORBRUTO")->AsVariant(),
                                      v.FieldByName("DESCONTOIR")->AsVariant(),
                                      v.FieldByName("VALORLIQUIDO")->AsVariant(), Variant::FromDate(compet),
                                      v.FieldByName("NUMEROPARCELA")->AsVariant(), Variant::Null(), Variant::Null()}));
        const Variant chave = VarArrayOf({empresa, contrato, origem, seq});
        if (!cValeParcela)
          cValeParcela = ExecutarSQL("ValeParcela01", chave);
        else
          RefreshSQL(*cValeParcela, chave);
        int i = 0;
        for (cValeParcela->First(); !cValeParcela->Eof(); cValeParcela->Next(), ++i)
          ExecutarSQLDireto("ValeParcelaIns3",
                            VarArrayOf({empresa, contrato, destino, seq, Variant::FromDate(IncMonth(compet, i)),
                                        cValeParcela->FieldByName("TIPODESCONTO")->AsVariant(),
                                        cValeParcela->FieldByName("VALORPARCELA")->AsVariant(),
                                        cValeParcela->FieldByName("CODIGOPERCALCULO")->AsVariant(), 1}));
        ponto.Liberar();
      } catch (const std::exception& e) {
        ponto.Desfazer();
        if (!falhas.empty()) falhas += "\r";
        falhas += " " + empresa.AsString() + " " + contrato.AsString() + " " + seq.AsString();
        const std::string m = "\r\n" + std::string(e.what()) + "\r\n";
        if (mensagens.find(m) == std::string::npos) mensagens += m;
      }
    }
    transacao.Commit();
  }
  if (!falhas.empty())
    nShowMessage("Não foi possível duplicar estes dados: \r\n Emp:      Func:     Seq:\r\n" + falhas + "\r\n" +
                 mensagens);
  for (const char* tela : {"TnMoxDMVale", "TnMoxDCVale", "TnMoxDMValeParcela", "TnMoxDCValeParcela"})
    AtualizarDM(tela, {}, 0);
}

PL_REGISTER_CLASS(TnmoxDPValeDupl);

}  // namespace staffdesk

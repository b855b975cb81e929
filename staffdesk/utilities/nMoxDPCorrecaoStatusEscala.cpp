// "Alteração Status Baixa Manual para Troca de Escala Prof.": a class type of
// a teacher contract closed by hand (status 2) and followed by a later active
// row (status 1) of the same contract and class type is marked as closed by
// a schedule change (status 6). All rows of a run in one transaction.
#include <exception>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "wagebase/shared-rules/ValidarDataIniEDataFinal.h"

namespace staffdesk {

// Executar reads the parameters and reports the outcome in the message tree, while Corrigir
// selects the rows and updates them. A second run with the same parameters does not pick up the
// rows already changed, because they no longer have status 2.
class TnMoxDPCorrecaoStatusEscala : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Alteração Status Baixa Manual para Troca de Escala Prof";
  }
  // Group and companies exclude each other. Choosing a group empties the company field, makes it
  // optional and disables it; clearing the group makes it required and editable again, which is
  // also how Form declares it at the start.
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    if (!pl::SameText(item.Alias, "pCodigoGrupoProc")) return;
    const bool semGrupo = pl::Trim(item.GetAsString()).empty();
    if (!semGrupo) Item("pCodigoEmpresa").Clear();
    EdRequiredField("pCodigoEmpresa", semGrupo);
    EdEnabledField("pCodigoEmpresa", semGrupo);
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const int grupo = pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0);
    const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
    const pl::TDateTime inicial = Data("pDataInicial");
    const pl::TDateTime final_ = Data("pDataFinal");
    // Stands outside the try, so an exception from the date check goes to the caller and not into
    // the message tree as a processing error.
    ValidarDataIniEDataFinal(inicial, final_);
    // Corrigir has already rolled back by the time its exception arrives here, so the error is
    // only reported and does not travel further.
    try {
      Corrigir(grupo, empresas, inicial, final_);
      MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgExclusao, pl::Format("Ocorreu um erro durante a execução do processo: %s", {std::string(e.what())}));
    }
  }

 private:
  // A blank date becomes 0 instead of being converted.
  pl::TDateTime Data(const char* alias) {
    return pl::Trim(Param(alias)).empty() ? pl::TDateTime(0) : Item(alias).GetAsDate();
  }

  void Corrigir(int grupo, const std::string& selecao, pl::TDateTime inicial, pl::TDateTime final_) {
    auto progresso = pl::CriarProgresso();
    progresso->MostrarMultiplo();
    const std::string empresas = pl::Trim(pl::EmpresasGrupoCalculo(grupo, selecao, true));
    // The lower limit is 1 January of the initial date's year, not the date itself: with
    // 15/08/2023 a row that ended on 10/02/2023 is still considered.
    const std::string inicioAno = pl::ValorParaSQL(pl::Variant::FromDate(pl::StartOfTheYear(inicial)));
    const std::string fim = pl::ValorParaSQL(pl::Variant::FromDate(pl::DateOf(final_)));
    // The date test keeps rows that overlap the interval; one with a null DATAFINAL never matches.
    // The later active row only has to start after this one ends and may lie beyond the final
    // date. Since the updates turn 2 into 6 and the EXISTS looks for 1, changing one row cannot
    // alter whether another qualifies.
    auto linhas = pl::ExecutarSQL(
        "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL FROM FUNCCONTRATOPROF FC "
        "WHERE FC.DATAINICIAL <= " + fim + " AND FC.DATAFINAL >= " + inicioAno +
        " AND COALESCE(FC.STATUS, 0) = 2 AND EXISTS (SELECT 1 FROM FUNCCONTRATOPROF FP WHERE FP.CODIGOEMPRESA = "
        "FC.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FP.CODIGOPROFTIPOAULA = "
        "FC.CODIGOPROFTIPOAULA AND FP.DATAINICIAL > FC.DATAFINAL AND COALESCE(FP.STATUS, 0) = 1)" +
        pl::FilterInterval("FC.CODIGOEMPRESA", empresas) +
        " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL");
    progresso->ConfigurarProgressoTotal(linhas->RecordCount(), "Tipo de Aula sendo ajustadas.");
    pl::TnDMConexao& con = *pl::nDMConexao();
    pl::TConvBlockCommand bloco(&con, con.PegarTipoCon(), 0, {});
    // Opened before the try, so a failure to start does not lead to a rollback of a transaction
    // that was never begun.
    con.StartTransaction(1, true, false);
    try {
      for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        // The start date is part of the key, because the same contract and class type can have
        // several rows and only the one closed by hand may change. The %s places receive values
        // already turned into SQL text.
        bloco.AddCommand(pl::Format(
            "update FUNCCONTRATOPROF set Status = %0:s where CodigoEmpresa = %1:s and CodigoFuncContr = %2:s and "
            "CodigoProfTipoAula = %3:s and DataInicial =  %4:s",
            {pl::InteiroParaSQL(6), pl::InteiroParaSQL(linhas->Fields(0)->AsInteger()),
             pl::InteiroParaSQL(linhas->Fields(1)->AsInteger()), pl::InteiroParaSQL(linhas->Fields(2)->AsInteger()),
             pl::ValorParaSQL(pl::Variant::FromDate(pl::DateOf(linhas->Fields(3)->AsDateTime())))}));
        progresso->IncProgressoTotal();
      }
      // Sends whatever commands are still gathered in the block; it must come before the commit
      // for them to belong to the transaction.
      bloco.ExecuteBlock();
      con.Commit(1);
    } catch (...) {
      // The exception is passed on after the rollback so that Executar can show its text.
      con.RollBack(1);
      throw;
    }
  }

  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPCorrecaoStatusEscala::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pDataInicial", .Caption = "A partir da Data", .Dicionario = "DATAINICIAL", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Até a Data", .Dicionario = "DATAFINAL", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoStatusEscala::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoStatusEscala);

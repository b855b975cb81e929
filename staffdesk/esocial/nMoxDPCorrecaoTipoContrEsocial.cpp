// The eSocial category of the chosen contract types copied into the contracts
// and third parties that use them.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

// Copies CATEGESOCIAL from TIPOCONTRATO into the FUNCCONTRATO and TERCEIRO rows with the same
// CODIGOTIPOCONTR. Executar asks for confirmation, turns the chosen types into one condition
// shared by both statements, builds the two and runs them in a single transaction. The outcome
// goes to the message tree, and a failed update is also thrown on to the caller.
class TnMoxDPCorrecaoTipoContrEsocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\100 Correção";
    a.SetCaption("Tipo da Categoria eSocial");
    a.MenuIndex = 170;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.CriarLabel("LblAviso",
                    "ATENÇÃO! \nA rotina ora liberada, tem o objetivo de auxiliar o usuário \n no procedimento de "
                    "manutenção do cadastro dos funcionário no campo Categoria eSocial ",
                    "clRed");
  }
  void Executar() override {
    TnDMDovodOroza::Executar();
    // The answer is the index of the button: 0 is Sim, and anything else leaves before the SQL is
    // built.
    if (pl::nMessageDlg("Deseja fazer a atualização no banco de dados?", pl::mtConfirmation, {"Sim", "Não"}) != 0)
      return;
    // The filter names the alias TC, so both source queries have to keep TIPOCONTRATO under that
    // alias.
    std::string condicao = pl::FilterInterval("TC.CODIGOTIPOCONTR", pl::Trim(Param("pCodigoTipoContr")), pl::tiNumeric,
                                              0, false);
    // With no filter text the Where is left out and both statements take every contract type; a
    // bare Where would be invalid SQL.
    if (!pl::Trim(condicao).empty()) condicao = " Where " + condicao;
    // Only existing rows are updated: no insert columns are given.
    const std::string contratos =
        pl::TMontarSQLsMergeOrUpsert()
            .SetTabela("FUNCCONTRATO", "D")
            .SetSQLOrigem("SELECT TC.CODIGOTIPOCONTR,        TC.CATEGESOCIAL,        CAST(:PCODIGOUSUARIO AS "
                          "INTEGER) CODIGOUSUARIO  FROM TIPOCONTRATO TC  " +
                          condicao)
            .SetAliasOrigem("O")
            .SetCondicao("D.CODIGOTIPOCONTR = O.CODIGOTIPOCONTR")
            .SetAtualizacaoMerge("D.CATEGESOCIAL  = O.CATEGESOCIAL,D.CODIGOUSUARIO = O.CODIGOUSUARIO")
            .SetConstraint("FKFUNCCONTRATOTIPOCONTRATO")
            .SetAtualizacaoUpsert("CATEGESOCIAL  = EXCLUDED.CATEGESOCIAL,CODIGOUSUARIO = EXCLUDED.CODIGOUSUARIO")
            .toSQL();
    // The assignment is given twice, once with the aliases D and O for a merge and once with
    // EXCLUDED for an upsert, so a column added to one has to be added to the other. Unlike the
    // contracts' statement, this one records no user and therefore takes no parameter.
    const std::string terceiros = pl::TMontarSQLsMergeOrUpsert()
                                      .SetTabela("TERCEIRO", "D")
                                      .SetSQLOrigem("SELECT TC.CODIGOTIPOCONTR,        TC.CATEGESOCIAL  FROM "
                                                    "TIPOCONTRATO TC  " +
                                                    condicao)
                                      .SetAliasOrigem("O")
                                      .SetCondicao("D.CODIGOTIPOCONTR = O.CODIGOTIPOCONTR")
                                      .SetAtualizacaoMerge("D.CATEGESOCIAL = O.CATEGESOCIAL")
                                      .SetConstraint("FKTERCEIROTIPOCONTRATO")
                                      .SetAtualizacaoUpsert("CATEGESOCIAL = EXCLUDED.CATEGESOCIAL")
                                      .toSQL();
    try {
      pl::TTransacao t;
      // The single value binds :PCODIGOUSUARIO, which the source query casts to INTEGER and hands
      // on as a column, so the updated contracts carry the user who ran the screen.
      pl::ExecutarSQLDireto(contratos, pl::VarArrayOf({pl::nDMConexao()->CodigoUsuario()}));
      pl::ExecutarSQLDireto(terceiros);
      t.Commit();
      MsgTree(pl::ntMsgConfirmacao, "Concluído com sucesso!");
    } catch (...) {
      // When a statement fails, t is destroyed before this handler runs, without its Commit, so
      // neither table keeps a change. The rethrow lets the caller see the failure as well.
      MsgTree(pl::ntMsgErro, "Ocorreu um erro no momento de alterar as informações");
      throw;
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPCorrecaoTipoContrEsocial::Form[] = {
    {.Alias = "pCodigoTipoContr", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoTipoContrEsocial::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoTipoContrEsocial);

// "Ajustar PIS/Inscrição do INSS Diretor": the INSS registration number of
// each director contract (types '04' and '08') is copied into its person's
// PIS, all in one transaction; a person with two director contracts keeps
// the number of the last in the order company, name, contract.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

// Overwrites the PIS of the people behind director contracts with the digits of their INSS
// registration. DepoisConfigurar must run first: it creates the notice list and builds the
// director filter that the contract look-up applies. Executar asks for confirmation, selects the
// contracts with a usable number, updates their people and lists the outcome. DataModuleDestroy
// releases the list and the filter.
class TnMoxDPCorrecaoInssDiretor : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    FAviso = std::make_unique<pl::TnAviso>();
    std::string codigos;
    auto tipos = pl::ExecutarSQL("SELECT CODIGOTIPOCONTR FROM TIPOCONTRATO WHERE TIPOCONTR IN ('04', '08')");
    for (tipos->First(); !tipos->Eof(); tipos->Next())
      codigos += (codigos.empty() ? "" : ", ") + std::to_string(tipos->Fields(0)->AsInteger());
    FSemTiposDiretor = codigos.empty();
    // Without director types the look-up offers nothing.
    FFiltro = "(CODIGOTIPOCONTR in (" + (codigos.empty() ? std::string("-1") : codigos) + "))";
    // The handler reads FFiltro through this at each look-up, and adds it to a condition already
    // present or uses it alone.
    EdFindFieldControl("pCodigoFuncContr").OnFiltroLookup = [this](pl::TnFraControle&, std::string& condicao) {
      condicao = pl::Trim(condicao).empty() ? FFiltro : condicao + " and " + FFiltro;
    };
  }
  void DataModuleDestroy() override {
    FFiltro.clear();
    FAviso.reset();
    TnDMDovodOroza::DataModuleDestroy();
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // The answer is the position of the button, so 0 is "Sim"; any other answer leaves before the
    // old notices are cleared.
    if (pl::nMessageDlg("Esse processo é irreversível e pode demorar alguns minutos. Continuar assim mesmo?",
                        pl::mtConfirmation, {"Sim", "Não"}) != 0)
      return;
    FAviso->LimparTodosOsAvisos();
    FAviso->AddTituloMensagem("Processo de Correção do Pis/Inscrição do INSS Diretores", pl::ntMsgConfirmacao);
    // Only a notice: the run goes on, and the query applies the same type condition itself.
    if (FSemTiposDiretor) FAviso->AddAviso("Nenhum tipo de contrato de diretor (04 ou 08) cadastrado.");
    const std::string condicao = pl::FilterInterval("F.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa"))) +
                                 pl::FilterInterval("F.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFuncContr")));
    // Null, blank and zeroed registrations are left out so that they cannot overwrite a PIS
    // already recorded. The sort order decides which update comes last for a person with several
    // contracts.
    auto diretores = pl::ExecutarSQL(
        "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOFUNCPESSOA, FP.NOMEFUNC, F.NUMEROINSCRINSS FROM "
        "FUNCCONTRATO F JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR JOIN FUNCPESSOA FP ON "
        "FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE T.TIPOCONTR IN ('04', '08') AND F.NUMEROINSCRINSS IS NOT "
        "NULL AND F.NUMEROINSCRINSS <> '000.00000.00.0' AND TRIM(F.NUMEROINSCRINSS) <> ''" +
        condicao + " ORDER BY 1, 4, 2");
    try {
      pl::TTransacao t;
      for (diretores->First(); !diretores->Eof(); diretores->Next()) {
        // The bound values follow the placeholders: first the digits, then the person's code. The
        // update goes by person, not by contract.
        pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = :NUMEROINSCRINSS WHERE CODIGOFUNCPESSOA = "
                              ":CODIGOFUNCPESSOA",
                              pl::VarArrayOf({Digitos(diretores->Fields(4)->AsString()),
                                              diretores->Fields(2)->AsInteger()}));
        FAviso->AddInformacao("Alterado com sucesso", diretores->Fields(0)->AsInteger(),
                              diretores->Fields(1)->AsInteger());
      }
      // The single commit comes after the loop, so one failing update keeps all of them from being
      // committed.
      t.Commit();
    } catch (const std::exception& e) {
      // The exception ends here, so the caller sees a normal return and the failure shows only in
      // the list.
      FAviso->AddErro(
          "Não foi possível Unificar Informações as informações do PIS/Inscrição do INSS. Processo cancelado. ");
      FAviso->AddErro(e.what());
    }
    FAviso->Listar(GetMsgTreeLista());
  }

 private:
  // The registration is kept with its mask ("123.45678.90.1"); the PIS
  // field holds the 11 digits.
  static std::string Digitos(const std::string& numero) {
    std::string d;
    // Anything but 0 to 9 is dropped: "123.45678.90.1" becomes "12345678901", which is 3 + 5 + 2 +
    // 1 = 11 digits. The length is not checked.
    for (char c : numero)
      if (c >= '0' && c <= '9') d += c;
    return d;
  }
  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnAviso> FAviso;
  std::string FFiltro;
  // Set while the screen is configured, not at each run.
  bool FSemTiposDiretor = false;
};

const pl::ParamItemDef TnMoxDPCorrecaoInssDiretor::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoInssDiretor::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoInssDiretor);

/*
 * Copies the organograms of one origin branch into selected branches, or into every branch when
 * nothing is selected. Executar reads the parameters, settles the mask question interactively
 * through ConferirMascaras when one company and one branch are named, and otherwise leaves the
 * mask test to its branch loop. It then loads the origin rows, in some selections deletes the
 * destination's rows first, takes a snapshot of what remains and walks branch by branch, inserting
 * or updating. The deletion has to precede the snapshot, because the snapshot decides between
 * insert and update.
 */
#include "staffdesk/duplication/nMoxDPDuplicarOrganograma.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/duplication/nMoxOrganogramaUtil.h"

using namespace pl;

namespace staffdesk {

namespace {

bool TemConfiguracao(int empresa) {
  return nDMSQLDataSet().PegarTemRegistro("CFGEMPRESAMOX", "CODIGOEMPRESA",
                                          "CODIGOEMPRESA = " + InteiroParaSQL(empresa));
}

// A single code greater than 0 of a selection text; 0 otherwise.
int CodigoUnico(const std::string& texto) {
  // The round trip through IntToStr accepts plain integers only: "12" gives 12, while a list or
  // range falls back to 0 and no longer equals its text. "012" gives 0 too, since 12 prints as
  // "12".
  const std::string t = Trim(texto);
  const int v = StrToIntDef(t, 0);
  return IntToStr(v) == t && v > 0 ? v : 0;
}

}  // namespace

// Only the origin company and branch are required. An empty destination field adds no condition to
// the SQL, so it widens the copy to every company or branch instead of stopping it.
const ParamItemDef TnMoxDPDuplicarOrganograma::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pExisteCfg",
     .Caption = "Existe",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Ignora=1;Substitui=2",
     .Value = "1",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCodigoEmpresaDest",
     .Caption = "Empresa Destino",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoFilialDest",
     .Caption = "Filial Destino",
     .Dicionario = "CodigoEstab",
     .ConsultFields = "CodigoEstab",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPDuplicarOrganograma::FormParams() const { return Form; }

void TnMoxDPDuplicarOrganograma::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                  const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "10 Configurações\\100 Duplicar";
  a.SetCaption("Duplicar Organogramas");
  a.MenuIndex = 102;
  a.ImageIndex = 101;
}

void TnMoxDPDuplicarOrganograma::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetMsgExibir(true);
}

void TnMoxDPDuplicarOrganograma::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Organogramas";
}

// Returns true at once when the masks agree. Otherwise the first call leaves in `mascara` the mask
// that is handed on when the destination is cleared, so that call must come first. A true result
// after a difference means the destination's organograms are gone and its mask updated, which lets
// the per-company mask test in Executar pass.
bool TnMoxDPDuplicarOrganograma::ConferirMascaras(int empresaOrigem, int empresaDestino) {
  std::string mascara;
  if (!MascaraOrganogDiferenteOrigemEDestino(empresaOrigem, empresaDestino, mascara)) return true;
  // Tested before the question is asked: with organograms in use the user gets no chance to
  // confirm their removal.
  if (OrganogramasEmUso(empresaDestino)) {
    Msg(0,
        "Máscara do organograma da empresa de origem e destino são diferentes. Não é possível prosseguir, "
        "existem lançamentos para os organogramas cadastrados.");
    return false;
  }
  // The dialog returns the index of the chosen button, so 0 is "Sim"; every other result counts as
  // a refusal.
  if (nMessageDlg(
          "Máscara do organograma da empresa de origem e destino são diferentes.\nPara prosseguir será "
          "necessário excluir os organogramas existentes e adotar a máscara da empresa de origem.\nConfirma "
          "esta operação?",
          mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) {
    Msg(4,
        "Duplicação do organograma abortado pelo usuário por conter máscaras dos organogramas diferentes nas "
        "empresas de origem e destino.");
    return false;
  }
  if (!ExcluirOrganogramasEAtualizaMascara(empresaDestino, mascara)) {
    Msg(0, "Configurações da empresa de destino não encontradas. Duplicação do organograma não gerada.");
    return false;
  }
  Msg(5, "Organogramas da empresa de destino removido e máscara do organograma atualizada com sucesso.");
  return true;
}

void TnMoxDPDuplicarOrganograma::Executar() {
  TnDMDovodOroza::Executar();
  LimparMsgLista();
  Msg(4, "Processo Iniciado!");
  const std::string textoOrigem = Trim(Param("pCodigoEmpresa"));
  // A text that is no integer becomes -1, which then has to get past the configuration test below
  // like any other company code.
  const int origem = StrToIntDef(textoOrigem, -1);
  const int estabOrigem = StrToIntDef(Trim(Param("pCodigoEstab")), -1);
  if (!TemConfiguracao(origem)) {
    Msg(0, "Selecione uma empresa de origem que possua configuração na folha de pagamento!");
    return;
  }
  // Only the value 2 ("Substitui") overwrites; an empty or unreadable choice falls back to 1,
  // which leaves existing rows alone.
  const bool substituir = StrToIntDef(Trim(Param("pExisteCfg")), 1) == 2;
  const std::string empresasDest = Trim(Param("pCodigoEmpresaDest"));
  const std::string filiaisDest = Trim(Param("pCodigoFilialDest"));
  if (empresasDest.empty()) {
    if (nMessageDlg("Deseja realmente duplicar os organogramas de todas as empresas?\n", mtConfirmation,
                    {"Sim", "Não"}, 0, 1) != 0) {
      Msg(4, "Processo cancelado pelo usuário!");
      return;
    }
  } else if (CodigoUnico(empresasDest) > 0 && CodigoUnico(filiaisDest) > 0) {
    if (!ConferirMascaras(origem, CodigoUnico(empresasDest))) return;
  }

  auto progresso = CriarProgresso(this);
  progresso->Mostrar();
  auto cdsOrigem = ExecutarSQL(
      "select CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA, CENTRAL, ATIVIDADESIMPLES "
      "from "
      "ORGANOGRAMA where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab order by 1,2,3 ",
      VarArrayOf({origem, estabOrigem}));
  if (cdsOrigem->IsEmpty()) {
    progresso->Esconder();
    Msg(1, "Não foram encontradas configurações de Organogramas para serem duplicadas!");
    return;
  }
  // The conditions are appended to queries that start with "where 0 = 0", so an empty string is
  // valid and selects everything. The same text filters ESTAB and ORGANOGRAMA, which works because
  // both have CODIGOEMPRESA and CODIGOESTAB.
  std::string condicoes;
  try {
    if (!empresasDest.empty()) condicoes += FilterInterval("CODIGOEMPRESA", empresasDest);
    if (!filiaisDest.empty()) condicoes += FilterInterval("CODIGOESTAB", filiaisDest) + "\n";
  } catch (const std::exception& e) {
    throw EnParam(Item(empresasDest.empty() ? "pCodigoFilialDest" : "pCodigoEmpresaDest"), e.what());
  }
  // The destructor refreshes the organogram screens on every way out from here on, including an
  // exception or an Abort halfway through. The earlier returns happen before this object exists
  // and refresh nothing.
  struct Concluir {
    ~Concluir() {
      AtualizarDM("TnMoxDMOrganograma", {}, 0);
      AtualizarDM("TnMoxDCOrganograma", {}, 0);
    }
  } concluir;
  // The order by company matters: the loop recognises a new company by comparing it with the
  // previous row.
  auto cdsFiliais = ExecutarSQL(" select CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB from ESTAB where 0 = 0 " +
                                condicoes + " order by 1, 2");
  // The up-front deletion needs a branch selection and a company text different from the origin's.
  // With origin "5" and destination "5" nothing is deleted: rows with the same classification are
  // updated in the loop, and the destination's other rows stay.
  if (substituir && empresasDest != textoOrigem && !filiaisDest.empty()) {
    // Replaced, not merged: the selection's organograms go before the copy
    // (the origin branch's own rows stay). Organograms an employee's
    // location refers to are never removed: the run then stops.
    const std::string selecao = condicoes + " and not (CODIGOEMPRESA = " + InteiroParaSQL(origem) +
                                " and CODIGOESTAB = " + InteiroParaSQL(estabOrigem) + ")";
    if (!ExecutarSQL("select 1 from ORGANOGRAMA O where 0 = 0 " + selecao +
                     " and exists (select 1 from FUNCLOCAL L where L.CODIGOEMPRESA = O.CODIGOEMPRESA and "
                     "L.CODIGOESTAB = O.CODIGOESTAB and L.CLASSIFORGAN = O.CLASSIFORGAN)")
             ->IsEmpty())
      Abort();
    TTransacao transacao;
    {
      // The savepoint confines a failed delete, so its effects can be undone without giving up the
      // surrounding transaction. Error kind 2 ends the run.
      TSavePoint ponto;
      try {
        ExecutarSQLDireto("delete from organograma where 0 = 0 " + selecao);
        ponto.Liberar();
      } catch (const std::exception& e) {
        ponto.Desfazer();
        if (ErroBanco(e) == TnDBErros(2)) Abort();
      }
    }
    transacao.Commit();
  }
  // Read after the deletion, so removed rows count as absent and are inserted again. It is not
  // reloaded during the loop; rows inserted there don't show up in it.
  auto cdsDuplOrgan =
      ExecutarSQL("select CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN from ORGANOGRAMA where 0 = 0 " +
                  condicoes + " order by 1, 2, 3");
  // No branch row should match -1, so the first configured company always gets its mask test.
  int empresaAnterior = -1;
  bool pularEmpresa = false;
  for (cdsFiliais->First(); !cdsFiliais->Eof(); cdsFiliais->Next()) {
    const int empresa = cdsFiliais->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int estab = cdsFiliais->FieldByName("CODIGOESTAB")->AsInteger();
    const std::string nome = cdsFiliais->FieldByName("NOMEESTAB")->AsString();
    if (!TemConfiguracao(empresa)) {
      Msg(0, "Empresa: " + IntToStr(empresa) + " - " + UpperCase(nome) +
                 "  Antes de cadastrar os organogramas é necessário configurar a empresa na folha de "
                 "pagamento!");
      continue;
    }
    // The mask is tested once per company and the result kept for its other branches. For branches
    // 3/1, 3/2 and 7/1 there are two tests; if company 3 differs, both its branches are skipped
    // with a single message.
    if (empresa != empresaAnterior) {
      empresaAnterior = empresa;
      std::string mascara;
      pularEmpresa = MascaraOrganogDiferenteOrigemEDestino(origem, empresa, mascara);
      if (pularEmpresa)
        Msg(ntMsgSemTipo, "A máscara do organograma da empresa de destino " + IntToStr(empresa) +
                              ", está diferente da de origem. Duplicação não executada para esta empresa.");
    }
    if (pularEmpresa) continue;
    progresso->ConfigurarProgressoTotal(cdsOrigem->RecordCount());
    for (cdsOrigem->First(); !cdsOrigem->Eof(); cdsOrigem->Next()) {
      const Variant classif = cdsOrigem->FieldByName("CLASSIFORGAN")->AsVariant();
      // A CENTRAL of 0 is written as 1; other values are copied as they are.
      const int central = cdsOrigem->FieldByName("CENTRAL")->AsInteger();
      // The insert and the update share this array, and both first mention their parameters in
      // this order. A new column has to be added at the same position in the array and in both
      // statements.
      const Variant valores =
          VarArrayOf({empresa, estab, classif, cdsOrigem->FieldByName("DESCRORGAN")->AsVariant(),
                      cdsOrigem->FieldByName("TIPOCONTA")->AsVariant(), central != 0 ? central : 1,
                      cdsOrigem->FieldByName("ATIVIDADESIMPLES")->AsVariant()});
      // The origin branch is not left out of the loop. If the selection covers it, its rows are
      // found here and are either ignored or rewritten from their own values.
      const bool existe = cdsDuplOrgan->Locate("CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN",
                                               Variant(std::vector<Variant>{empresa, estab, classif}));
      if (!existe) {
        ExecutarSQLDireto(
            "insert into ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA, "
            "CENTRAL, "
            "ATIVIDADESIMPLES) values(:pCodigoEmpresa, :pCodigoEstab, :pClassifOrgan, :pDescrOrgan, "
            ":pTipoConta, "
            ":pCentral, :pAtivSimp) ",
            valores);
      } else if (substituir) {
        // Companies whose mask differs were skipped above, yet the stored texts are still compared
        // here, and the origin's text is written when they are not the same string.
        const Variant mDestino = nDMSQLDataSet().PegarValorCampo(
            "CfgEmpresaMox", "Organograma", "CodigoEmpresa = " + InteiroParaSQL(empresa));
        const Variant mOrigem = nDMSQLDataSet().PegarValorCampo("CfgEmpresaMox", "Organograma",
                                                                "CodigoEmpresa = " + InteiroParaSQL(origem));
        if (VarToStr(mDestino) != VarToStr(mOrigem))
          ExecutarSQLDireto(
              "update CFGEMPRESAMOX set ORGANOGRAMA = :pOrganograma  where CodigoEmpresa = :pCodigoEmpresa",
              VarArrayOf({Variant(VarToStr(mOrigem)), Variant(empresa)}));
        // The key columns are set to the values they are searched by, so only DESCRORGAN,
        // TIPOCONTA, CENTRAL and ATIVIDADESIMPLES can change.
        ExecutarSQLDireto(
            "update ORGANOGRAMA set CODIGOEMPRESA = :pCodigoEmpresa ,CODIGOESTAB = :pCodigoEstab "
            ",CLASSIFORGAN = "
            ":pClassifOrgan ,DESCRORGAN = :pDescrOrgan ,TIPOCONTA = :pTipoConta ,CENTRAL = :pCentral "
            ",ATIVIDADESIMPLES = :pAtivSimp where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
            ":pCodigoEstab "
            "and CLASSIFORGAN = :pClassifOrgan ",
            valores);
      }
      progresso->IncProgressoTotal();
      progresso->SetTexto(Format("Duplicando dados para empresa %d filial %d %s",
                                 {Variant(empresa), Variant(estab), Variant(nome)}));
    }
    Msg(5, "Empresa: " + IntToStr(empresa) + " - " + UpperCase(nome) + "  Foi duplicada com sucesso!");
  }
  progresso->Esconder();
  Msg(4, "Processo concluído!");
}

PL_REGISTER_CLASS(TnMoxDPDuplicarOrganograma);

}  // namespace staffdesk

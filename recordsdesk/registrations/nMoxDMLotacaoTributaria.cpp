/*
 * Checks and completes tax allocation rows before they are saved, writes the rows of their
 * details, and completes the rows that tie an allocation to an organogram. Each ValidarDado runs
 * the base check first, then fills the columns it can derive and only then refuses what is still
 * missing, so the order of its steps matters. Details are joined to their allocation by company,
 * origin, FPAS code, type and code, and the closing check looks for that same join. The detail
 * module does its own INSERT, because the sequence number is worked out from the table at that
 * moment.
 */
#include "recordsdesk/registrations/nMoxDMLotacaoTributaria.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Excecoes.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace recordsdesk {

namespace {

// A numeric zero is not empty here, since its text is "0"; callers that also refuse zero test for
// it separately.
bool Vazio(const pl::TField& f) { return f.IsNull() || pl::Trim(f.AsString()).empty(); }

}  // namespace

// --- allocations ------------------------------------------------------------------------------

void TnMoxDMLotacaoTributaria::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  DetalheEmbutido = "TnMoxDMLotacaoTributariaDet";
  // These are the five columns on which FecharForm joins the two tables, so a change to the link
  // must be made in both places.
  LigacaoDetalhe = "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO";
  // The flag starts false, so FecharForm does nothing until this configuration step has run in the
  // web server executable.
  verificarAoFechar_ = pl::EhHttpExe();
}

// Codes are assigned on insert only. An edited row keeps its code, because its details are joined
// to it by that value.
void TnMoxDMLotacaoTributaria::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  if (!LinhaEmGravacao()) return;
  const bool inclusao = nClientDataSet().State() == pl::TDataSetState::dsInsert;
  pl::TField& empresa = Campo("CODIGOEMPRESA");
  pl::TField& origem = Campo("ORIGEMLOTACAO");
  pl::TField& outra = Campo("CODIGOOUTEMP");
  pl::TField& codigo = Campo("CODIGOLOTACAO");
  if (origem.AsInteger() == 2) {
    if (Vazio(outra)) throw pl::EnField(outra, "O campo Outra Empresa é obrigatório");
    if (inclusao) codigo.SetAsInteger(outra.AsInteger());
    auto nome = pl::ExecutarSQL("SELECT NOMEOUTEMP FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :CODIGOOUTEMP",
                                pl::VarArrayOf({outra.AsInteger()}));
    // The name is read again on each save, edits included, and cut to its first 40 characters. If
    // none is found, the description stays as typed.
    if (!nome->Eof() && !nome->Fields(0)->IsNull())
      Campo("DESCRICAOLOTACAO").SetAsString(pl::Copy(nome->Fields(0)->AsString(), 1, 40));
  } else {
    // Only an allocation of origin 2 names another company.
    if (!outra.IsNull()) outra.Clear();
    // Takes the highest code plus one, so gaps are not refilled: codes 1, 2 and 5 give 6. MAX over
    // no rows yields one null row, hence the null test, and the first code is 1.
    if (inclusao && origem.AsInteger() == 1) {
      auto r = pl::ExecutarSQL(
          "SELECT MAX(CODIGOLOTACAO) FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ORIGEMLOTACAO = 1",
          pl::VarArrayOf({empresa.AsInteger()}));
      codigo.SetAsInteger((r->Eof() || r->Fields(0)->IsNull() ? 0 : r->Fields(0)->AsInteger()) + 1);
    }
  }
  // Comes last because the branches above may have supplied the code; otherwise it has to be
  // typed.
  if (Vazio(codigo)) throw pl::EnField(codigo, "O campo CODIGOLOTACAO é obrigatório");
}

void TnMoxDMLotacaoTributaria::FecharForm() {
  if (!verificarAoFechar_ || pl::EhCloud() || Importacao) return;
  pl::TnClientDataSet& ds = nClientDataSet();
  // Eof and Bof together mean an empty dataset, which has no current row to check.
  if (ds.Eof() && ds.Bof()) return;
  const int empresa = Campo("CODIGOEMPRESA").AsInteger();
  // Whether the company uses the eSocial calculation at all: asked for today
  // (an empty date comes before every competence of the option).
  if (!TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(empresa, pl::DateOf(pl::DataAtual()))) return;
  // The inner join returns a row only when a detail exists, so an empty result is the missing
  // detail.
  auto r = pl::ExecutarSQL(
      " SELECT LT.CODIGOLOTACAO    FROM LOTACAOTRIBUTARIA LT    JOIN LOTACAOTRIBUTARIADET DET      ON "
      "LT.CODIGOEMPRESA = DET.CODIGOEMPRESA     AND LT.ORIGEMLOTACAO = DET.ORIGEMLOTACAO     AND LT.CODIGOFPAS    = "
      "DET.CODIGOFPAS     AND LT.TIPOLOTACAO   = DET.TIPOLOTACAO     AND LT.CODIGOLOTACAO = DET.CODIGOLOTACAO   WHERE "
      "LT.CODIGOEMPRESA = :CODIGOEMPRESA     AND LT.CODIGOLOTACAO = :CODIGOLOTACAO ",
      pl::VarArrayOf({empresa, Campo("CODIGOLOTACAO").AsInteger()}));
  if (r->Eof()) throw pl::EnField(Campo("CODIGOLOTACAO"), kSemDetalhe);
}

// --- details ----------------------------------------------------------------------------------

void TnMoxDMLotacaoTributariaDet::DataModuleCreate() {
  TnMoxDMCadastroCatalogo::DataModuleCreate();
  if (pl::EhHttp() || pl::EhHttpExe()) TipoFormWeb = 6;
}

void TnMoxDMLotacaoTributariaDet::nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao,
                                                                       bool& aplicado) {
  TnMoxDMCadastroCatalogo::nDataSetProviderBeforeUpdateRecord(ds, inclusao, aplicado);
  // Edits, and rows the base has already applied, are left alone; writing the latter again would
  // duplicate them.
  if (!inclusao || aplicado) return;
  auto f = [&](const char* n) { return ds.FieldByName(n)->AsVariant(); };
  auto seq = pl::ExecutarSQL(
      "SELECT MAX(SEQ) FROM LOTACAOTRIBUTARIADET WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOLOTACAO = "
      ":CODIGOLOTACAO AND TIPOLOTACAO = :TIPOLOTACAO",
      pl::VarArrayOf({f("CODIGOEMPRESA"), f("CODIGOLOTACAO"), f("TIPOLOTACAO")}));
  // With 3 as the highest stored SEQ the new detail gets 4, and with none stored it gets 1.
  const int proximo = (seq->Eof() || seq->Fields(0)->IsNull() ? 0 : seq->Fields(0)->AsInteger()) + 1;
  pl::ExecutarSQLDireto(
      "INSERT INTO LOTACAOTRIBUTARIADET (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO, "
      "COMPETINICIAL, CONVENIOS, CODIGOPROCESSOJUDADM, CODIGOTERCEIROS, PERCENTUALTERCEIRO, SEQ) VALUES "
      "(:CODIGOEMPRESA, :ORIGEMLOTACAO, :CODIGOFPAS, :TIPOLOTACAO, :CODIGOLOTACAO, :COMPETINICIAL, :CONVENIOS, "
      ":CODIGOPROCESSOJUDADM, :CODIGOTERCEIROS, :PERCENTUALTERCEIRO, :SEQ)",
      pl::VarArrayOf({f("CODIGOEMPRESA"), f("ORIGEMLOTACAO"), f("CODIGOFPAS"), f("TIPOLOTACAO"), f("CODIGOLOTACAO"),
                      f("COMPETINICIAL"), f("CONVENIOS"), f("CODIGOPROCESSOJUDADM"), f("CODIGOTERCEIROS"),
                      f("PERCENTUALTERCEIRO"), proximo}));
  // Reports the row as written, so that the INSERT above stands in for the provider's own.
  aplicado = true;
}

// --- organogram allocations -------------------------------------------------------------------

void TnMoxDMOrganogramaLotacao::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  if (!LinhaEmGravacao()) return;
  // Set before the lookup below, which reads allocations of origin 1 only.
  Campo("ORIGEMLOTACAO").SetAsInteger(1);
  pl::TField& codigo = Campo("CODIGOLOTACAO");
  auto lot = pl::ExecutarSQL(
      "SELECT CODIGOFPAS, TIPOLOTACAO FROM LOTACAOTRIBUTARIA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ORIGEMLOTACAO = "
      "1 AND CODIGOLOTACAO = :CODIGOLOTACAO",
      pl::VarArrayOf({Campo("CODIGOEMPRESA").AsInteger(), codigo.AsInteger()}));
  pl::TField& fpas = Campo("CODIGOFPAS");
  // A typed FPAS code wins over the one of the allocation, which fills in only for a blank or
  // zero. The type, by contrast, is overwritten on each save.
  if ((Vazio(fpas) || fpas.AsInteger() == 0) && !lot->Eof()) fpas.SetValue(lot->Fields(0)->AsVariant());
  // The type of the allocation ("1" when the company has no such allocation).
  Campo("TIPOLOTACAO").SetAsInteger(lot->Eof() || lot->Fields(1)->IsNull() ? 1 : lot->Fields(1)->AsInteger());
  // Reached with no code when nothing was typed and the lookup found no allocation or an empty
  // code.
  if (Vazio(fpas) || fpas.AsInteger() == 0) throw pl::EnField(fpas, "O campo CODIGOFPAS é obrigatório");
}

// Registration makes the classes available by name, which is how DetalheEmbutido refers to the
// detail module.
PL_REGISTER_CLASS(TnMoxDMLotacaoTributaria);
PL_REGISTER_CLASS(TnMoxDMLotacaoTributariaDet);
PL_REGISTER_CLASS(TnMoxDMOrganogramaLotacao);
PL_REGISTER_CLASS(TnMoxDMOrganogramaLotacaoDetalhe);
PL_REGISTER_CLASS(TnMoxDMOrganogramaLotacaoCfgInteligente);
PL_REGISTER_CLASS(TnMoxDMOrganogramaLotacaoKiv);

}  // namespace recordsdesk

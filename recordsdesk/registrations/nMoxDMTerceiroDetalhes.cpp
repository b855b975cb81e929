/*
 * Adds the behaviour of three detail tabs of a third party on top of the shared catalogue
 * registration. The services tab puts import buttons on the form, and each ends in one insert
 * statement that copies missing pairs from the service payments. The other two tabs act while a
 * row is being saved: their ValidarDado runs the base checks first, then queries the database and
 * stops the save by throwing. The dependants' check also fills in or clears columns of the row, so
 * the order of its steps matters.
 */
#include "recordsdesk/registrations/nMoxDMTerceiroDetalhes.h"

#include <algorithm>
#include <array>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/qualification/nmoxQualifDocumentos.h"

namespace recordsdesk {

// --- services ---------------------------------------------------------------------------------

void TnMoxDMTerceiroServico::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnMoxDMCadastroCatalogo::DepoisConfigurar(form);
  // "Importar" imports for this third party; its drop-down items (buttons of
  // their own on this form, which has no menus) import for this one or for all.
  form.CriarToolButton("btnImportar", "Importar", 87, [this] { ImportarServicos(false); }, "Ctrl+B").Hint =
      "Importar serviços prestados por esse terceiro";
  // Runs the same import as btnImportar and shares its Ctrl+B; only btnImportarTodos passes true
  // and drops the restriction to one third party.
  form.CriarToolButton("miImportarEste", "Importação dos serviços prestados por este terceiro", -1,
                       [this] { ImportarServicos(false); }, "Ctrl+B");
  form.CriarToolButton("btnImportarTodos", "Importação dos serviços prestados por todos os terceiros", -1,
                       [this] { ImportarServicos(true); }, "Ctrl+N");
}

// A hosting registration has priority: once Master is set, gCODIGOTERC is not consulted, even when
// the master has no code to give. Null means that no third party is known, which ImportarServicos
// turns into kSemTerceiro.
pl::Variant TnMoxDMTerceiroServico::CodigoTercMaster() {
  if (Master) {
    pl::TField* f = Master->nClientDataSet().FindField("CODIGOTERC");
    // Eof and Bof together mean an empty dataset, where the field exists but has no row behind it.
    if (!f || f->IsNull() || (Master->nClientDataSet().Eof() && Master->nClientDataSet().Bof()))
      return pl::Variant::Null();
    return f->AsVariant();
  }
  const std::string v = pl::Trim(pl::PegarValorExternalVar("gCODIGOTERC"));
  if (v.empty()) return pl::Variant::Null();
  return pl::Variant(static_cast<std::int64_t>(pl::StrToInt64Def(v, 0)));
}

void TnMoxDMTerceiroServico::ImportarServicos(bool todos) {
  std::string codigos;
  // Both ends are included, so the list runs 9000, 9001 and so on up to 9013, fourteen codes.
  // Widening the import only takes a change of the two constants.
  for (int c = kPrimeiroServicoImportado; c <= kUltimoServicoImportado; ++c)
    codigos += (codigos.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(c));
  // The left join keeps only the pairs with no match in TERCEIROSERVICO, so a second run adds
  // nothing new. The distinct is needed because the same service may appear in several payments of
  // one third party.
  std::string sql =
      "insert into TERCEIROSERVICO (CODIGOTERC, CODIGOSERVICO)          select distinct TPS.CODIGOTERC, "
      "TPS.CODIGOSERVICO            from TERCEIROPGTOSERVICO TPS       left join TERCEIROSERVICO TS                 "
      "on  TPS.CODIGOTERC    = TS.CODIGOTERC                 and TPS.CODIGOSERVICO = TS.CODIGOSERVICO           "
      "where TS.CODIGOSERVICO is null             and TPS.CODIGOSERVICO in ( " +
      codigos + ") ";
  if (!todos) sql += " and TPS.CODIGOTERC = :pCodigoTerc ";
  const pl::Variant terceiro = CodigoTercMaster();
  if (terceiro.IsNull()) throw pl::Exception(kSemTerceiro);
  try {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(sql, todos ? pl::Variant() : pl::VarArrayOf({terceiro}));
    // Reached only when the insert succeeded. Whatever fails inside the block is replaced by the
    // single message kErroImportacao, after the tab has been refreshed.
    t.Commit();
  } catch (const std::exception&) {
    Refresh();
    throw pl::Exception(kErroImportacao);
  }
  pl::nShowMessage("Operação efetuada com sucesso!");
  Refresh();
}

// --- rural producer's option ------------------------------------------------------------------

void TnMoxDMTerceiroTribProdRural::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  // The rule applies only in the cloud edition and only to a row being saved; elsewhere the base
  // checks are all that runs.
  if (!LinhaEmGravacao() || !pl::EhCloud()) return;
  pl::TField& terc = Campo("CODIGOTERC");
  if (terc.IsNull()) return;
  auto r = pl::ExecutarSQL("SELECT PRODUTRURAL FROM TERCEIRO WHERE CODIGOTERC = :CODIGOTERC",
                           pl::VarArrayOf({terc.AsInteger()}));
  // A missing third party, a null column and text that is not a number all count as 0, so only a
  // stored 1 lets the option be saved.
  const int produtor = r->Eof() || r->Fields(0)->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(r->Fields(0)->AsString()), 0);
  if (produtor != 1) throw pl::Exception(kNaoProdutor);
}

// --- dependants -------------------------------------------------------------------------------

namespace {

// Kinships whose dependant needs a description.
constexpr std::array<const char*, 8> kParentescoComDescricao = {"08", "12", "17", "06", "07", "09", "10", "14"};

// The codes are compared as text with their leading zero: "08" matches and "8" does not. The
// caller trims the value first.
bool PedeDescricao(const std::string& tpdep) {
  return std::any_of(kParentescoComDescricao.begin(), kParentescoComDescricao.end(),
                     [&](const char* c) { return tpdep == c; });
}

}  // namespace

// The steps build on each other: the birth date and the CPF are checked first because the default
// deduction period is worked out from them, and the period checks then see the defaults as if they
// had been typed.
void TnMoxDMTerceiroDependente::ValidarDado() {
  TnMoxDMCadastroCatalogo::ValidarDado();
  if (!LinhaEmGravacao()) return;
  pl::TField& terc = Campo("CODIGOTERC");
  pl::TField& nasc = Campo("DTNASCTO");
  pl::TField& cpf = Campo("CPFDEP");
  pl::TField& inicio = Campo("DATAINICIOIR");
  pl::TField& fim = Campo("DATAFIMIR");

  // The description only for the kinships that ask for one.
  pl::TField& descr = Campo("DESCRDEP");
  // The rule works both ways. A listed kinship requires a text that is not blank, while changing
  // the row to any other kinship erases a description left from before.
  if (PedeDescricao(pl::Trim(Campo("TPDEP").AsString()))) {
    if (descr.IsNull() || pl::Trim(descr.AsString()).empty())
      throw pl::EnField(descr, "O campo Descrição do Dependente é obrigatório");
  } else if (!descr.IsNull()) {
    descr.Clear();
  }

  // 1. birth date
  if (nasc.IsNull() || nasc.AsDateTime() == 0) throw pl::EnField(nasc, "Data de Nascimento não pode ser vazia!");
  // Only the day counts: without DateOf, a birth recorded today with a time of day would compare
  // as later than today.
  const pl::TDateTime dataNasc = pl::DateOf(nasc.AsDateTime());
  if (dataNasc < pl::EncodeDate(1890, 1, 1))
    throw pl::EnField(nasc, "Data de Nascimento não pode ser inferior a 01/01/1890!");
  if (dataNasc > pl::DateOf(pl::DataAtual()))
    throw pl::EnField(nasc, "Data de Nascimento não pode ser maior que a data atual!");

  // 2. CPF, typed in its mask
  const std::string textoCpf = cpf.IsNull() ? std::string() : cpf.AsString();
  // Fourteen characters are the eleven digits plus two dots and a dash, so bare digits are refused
  // even when their check digits are right. The queries below compare CPFDEP with this same masked
  // text.
  if (pl::Trim(textoCpf).empty() || textoCpf == "000.000.000-00" || pl::Length(textoCpf) != 14 ||
      !qualif::ValidarCPF(qualif::SoDigitos(textoCpf)))
    throw pl::EnField(cpf, "CPF inválido!");

  // The deduction starts at birth while the third party has no dependant of
  // that CPF, and lasts 21 years.
  if (inicio.IsNull()) {
    // If the CPF is already registered for this third party the start stays null, and so does an
    // empty end. The two period checks below are then skipped.
    auto outro = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM TERCEIRODEPENDENTE WHERE CODIGOTERC = :CODIGOTERC AND CPFDEP = :CPFDEP",
        pl::VarArrayOf({terc.AsInteger(), textoCpf}));
    if (outro->Fields(0)->AsInteger() == 0) inicio.SetAsDateTime(dataNasc);
  }
  // Also applies to a typed start. A birth on 10/05/2010 with both dates empty gives 10/05/2010 to
  // 10/05/2031; a typed start of 01/01/2020 gives an end of 01/01/2041.
  if (fim.IsNull() && !inicio.IsNull()) fim.SetAsDateTime(pl::IncYear(pl::DateOf(inicio.AsDateTime()), 21));

  // 3. deduction period
  if (!inicio.IsNull() && !fim.IsNull() && pl::DateOf(fim.AsDateTime()) < pl::DateOf(inicio.AsDateTime()))
    throw pl::EnField(fim, "Data Final Dedução IR deve ser maior que a Data Inicial Dedução IR!");

  // 4. another period of the same dependant CPF containing the start
  if (!inicio.IsNull()) {
    // BETWEEN includes both ends: with a stored period of 01/01/2020 to 31/12/2022, a start on
    // 31/12/2022 is refused and one on 01/01/2023 is accepted. Leaving out the row's own
    // CODIGODEPEND lets an existing row be saved again without colliding with itself.
    auto r = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM TERCEIRODEPENDENTE WHERE CODIGOTERC = :CODIGOTERC AND CPFDEP = :CPFDEP AND "
        ":DATAINICIOIR BETWEEN DATAINICIOIR AND DATAFIMIR AND CODIGODEPEND <> :CODIGODEPEND",
        pl::VarArrayOf({terc.AsInteger(), textoCpf, pl::Variant::FromDate(pl::DateOf(inicio.AsDateTime())),
                        Campo("CODIGODEPEND").AsInteger()}));
    if (r->Fields(0)->AsInteger() > 0)
      throw pl::EnField(inicio, "Data inicial já está cadastrada para o dependente!");
  }
}

PL_REGISTER_CLASS(TnMoxDMTerceiroServico);
PL_REGISTER_CLASS(TnMoxDMTerceiroTribProdRural);
PL_REGISTER_CLASS(TnMoxDMTerceiroDependente);

}  // namespace recordsdesk

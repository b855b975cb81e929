/*
 * Overwrites the totals of existing tax-calculation rows with figures taken from two summed
 * cursors, one of eSocial bases and one of employer charges. ExecutarAtualizacao loads the three
 * cursors, updates the rows and releases the cursors even when a step throws. Compet, Empresas and
 * CodigoPerCalculo must be set before it runs, since they filter the queries. Each row is matched
 * to both cursors by seven key codes, its thirty values are computed, and its update joins a block
 * executed in a single transaction.
 */
#include "wagecore/employercontributions/nMoxOCalculoPatronalImpostoCalculo.h"

#include <set>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SqlNulos.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Progresso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

using namespace pl;

namespace {

// The index order of both total cursors. FindKey matches values by position, so this list and
// kCamposChave must keep the same fields in the same order.
const char* const kChave = "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOESTAB;CODIGOCENTROCUSTO;"
                           "CODIGOPROFTIPOAULA;CODIGOOUTEMP";
const char* const kCamposChave[] = {"CODIGOEMPRESA",     "CODIGOPERCALCULO",   "CODIGOFUNCCONTR", "CODIGOESTAB",
                                    "CODIGOCENTROCUSTO", "CODIGOPROFTIPOAULA", "CODIGOOUTEMP"};

// The thirteen outside-entity totals, summed into INSSPARTETERC.
const char* const kEntidades[] = {"INSSSALEDUCACAO", "INSSINCRA", "INSSSENAI", "INSSSESI",   "INSSSENAC",
                                  "INSSSEST",        "INSSSESC",  "INSSSENAT", "INSSSEBRAE", "INSSDPC",
                                  "INSSFAER",        "INSSSESCOOP", "INSSSENAR"};

// Reads a key code with null as 0, so a row without a cost centre, for instance, is searched with
// 0 in that place.
std::int64_t ValorChave(TnClientDataSet& ds, const char* campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsLargeInt();
}

}  // namespace

TImpostoCalculo::TImpostoCalculo() = default;
TImpostoCalculo::~TImpostoCalculo() = default;

void TImpostoCalculo::ExecutarAtualizacao() {
  try {
    CarregarCursores();
    AtualizarImpostoCalculo();
  } catch (...) {
    // The cursors are released before the exception goes on to the caller, so a failed run does
    // not keep them open.
    DestruirCursores();
    throw;
  }
  DestruirCursores();
}

void TImpostoCalculo::CarregarCursores() {
  TSQLCalculoPatronal& s = SQLCalculoPatronal();
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(1, "Buscando Cursores para atualização da ImpostoCalculo");
  const std::string empresas = Trim(Empresas);
  auto periodo = ExecutarSQL(Format(s.GetSQLPeriodoCalculo(), {FilterInterval("P.CODIGOEMPRESA", empresas)}),
                             CodigoPerCalculo);
  // These stay 0 when the period has no row; the two total queries are then built with zeros
  // instead of failing.
  int tipo = 0, dcto = 0, dissidio = 0;
  if (!periodo->IsEmpty()) {
    tipo = periodo->FieldByName("CODIGOTIPOCALC")->AsInteger();
    dcto = periodo->FieldByName("TIPODCTOCOMPL")->AsInteger();
    dissidio = periodo->FieldByName("CODIGOSINDDISSIDIOEMP")->AsInteger();
  }
  const std::string filtroCE = FilterInterval("CE.CODIGOEMPRESA", empresas);
  // The date comes first and the period second, as both total queries share this list. A Compet of
  // any day in March gives 31 March.
  const Variant params{Variant::FromDate(DateOf(EndOfTheMonth(Compet))), CodigoPerCalculo};
  FCDSImpostoCalcEsocial = ExecutarSQL(Format(s.GetSQLImpostoCalculoCalcESocial(tipo, dcto, dissidio), {filtroCE}),
                                       params);
  FCDSImpostoCalcEncargos =
      ExecutarSQL(Format(s.GetSQLImpostoCalculoCalcEncargos(tipo, dcto, dissidio), {filtroCE}), params);
  FCDSImpostoCalculo =
      ExecutarSQL(Format(s.GetSQLImpostoCalculo(), {FilterInterval("I.CODIGOEMPRESA", empresas)}), CodigoPerCalculo);
  DestruirSQL(periodo);
  if (FProgresso) FProgresso->IncProgressoParcial();
}

void TImpostoCalculo::DestruirCursores() {
  DestruirSQL(FCDSImpostoCalcEsocial);
  DestruirSQL(FCDSImpostoCalcEncargos);
  DestruirSQL(FCDSImpostoCalculo);
}

// Reads the current record of each cursor, so the caller must have positioned them with FindKey
// first. The order of the result is that of the placeholders in the update text.
std::vector<double> TImpostoCalculo::ValoresAtualizacao(TnClientDataSet& esocial, TnClientDataSet* encargos,
                                                        const std::string& comProcesso) {
  if (comProcesso != "1") return std::vector<double>(30, 0.0);
  auto b = [&](const char* c) { return esocial.FieldByName(c)->AsFloat(); };
  auto e = [&](const char* c) { return encargos != nullptr ? encargos->FieldByName(c)->AsFloat() : 0.0; };
  double terceiros = 0;
  // With 25 in INSSSALEDUCACAO, 2 in INSSINCRA and the rest zero, terceiros is 27 and becomes the
  // eleventh value.
  for (const char* c : kEntidades) terceiros += e(c);
  std::vector<double> v{b("BASEINSSEMP"), b("BASEINSS13EMP"), b("VALORINSS"), b("VALORINSS13"), b("SALFAMILIA"),
                        b("DEDUCAO"), e("ACRESSAT"), e("INSSPARTEEMP"), e("INSSENTFINANC"), e("INSSPARTESAT"),
                        terceiros, e("INSSDIRAUTON")};
  // Twelve values are in place here; these 13 zeros and the five below make the 30 that
  // PegarUpdateImpostoCalculo demands.
  for (int i = 0; i < 13; ++i) v.push_back(0);  // the entities go whole into INSSPARTETERC
  for (const char* c : {"ISENCAOFILANTROPICA", "ACRESFAP", "ISENCAOCONVENIOS", "VALORRETSEST", "VALORRETSENAT"})
    v.push_back(e(c));
  return v;
}

std::string TImpostoCalculo::PegarUpdateImpostoCalculo(const std::vector<double>& valores, int empresa, int periodo,
                                                       int contrato, int seq, int estab, const Variant& centroCusto,
                                                       const Variant& profTipoAula, const Variant& outEmp,
                                                       const std::string& comProcesso) {
  // Arguments are matched to the text by position, so one value too few or too many would shift
  // the key codes that follow.
  if (valores.size() != 30) throw Exception("PegarUpdateImpostoCalculo: são esperados 30 valores.");
  std::vector<Variant> args;
  for (double v : valores) args.push_back(ValorParaSQL(v, kTipoCampoReal));
  for (int v : {empresa, periodo, contrato, seq, estab}) args.push_back(InteiroParaSQL(v));
  // An unset code goes in as the bare word NULL; the caller passes the finished text through
  // ArrumarIsNull before queuing it.
  for (const Variant* v : {&centroCusto, &profTipoAula, &outEmp})
    args.push_back(v->IsClear() ? std::string("NULL") : ValorParaSQL(*v, kTipoCampoInteiro));
  args.push_back(ValorParaSQL(comProcesso, kTipoCampoTexto));
  return Format(SQLCalculoPatronal().GetSQLUpdateImpostoCalculo(), args);
}

void TImpostoCalculo::AtualizarImpostoCalculo() {
  if (!FCDSImpostoCalculo || !FCDSImpostoCalcEsocial || !FCDSImpostoCalcEncargos) return;
  // Both indexes must be set before the loop, because FindKey searches on the index fields.
  FCDSImpostoCalcEsocial->SetIndexFieldNames(kChave);
  FCDSImpostoCalcEncargos->SetIndexFieldNames(kChave);
  TnDMConexao* con = nDMConexao();
  if (con == nullptr) throw Exception("Sem conexão com o banco de dados.");
  // Opened only once the connection is known to exist, so the rollback below always has a
  // transaction to undo.
  con->StartTransaction(1);
  try {
    TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    auto& ic = *FCDSImpostoCalculo;
    // The contracts the step charged something in each period: one based
    // and not charged has no employer charge there (its events gone, or
    // without base), whatever the payroll's own figures said.
    std::set<std::pair<std::int64_t, std::int64_t>> cobrados;
    for (FCDSImpostoCalcEncargos->First(); !FCDSImpostoCalcEncargos->Eof(); FCDSImpostoCalcEncargos->Next())
      cobrados.insert({ValorChave(*FCDSImpostoCalcEncargos, "CODIGOPERCALCULO"),
                       ValorChave(*FCDSImpostoCalcEncargos, "CODIGOFUNCCONTR")});
    if (FProgresso) FProgresso->ConfigurarProgressoParcial(ic.RecordCount(), "Atualizando ImpostoCalculo");
    for (ic.First(); !ic.Eof(); ic.Next()) {
      std::vector<Variant> chave;
      for (const char* c : kCamposChave) chave.push_back(static_cast<long long>(ValorChave(ic, c)));
      // A row without eSocial bases under its key keeps its stored totals.
      if (!FCDSImpostoCalcEsocial->FindKey(chave)) continue;
      // Besides telling whether charges exist, this search leaves the cursor on the record that
      // ValoresAtualizacao reads.
      const bool cobrado = FCDSImpostoCalcEncargos->FindKey(chave);
      // Say contract 7 has charges in period 3 under establishment 1 only: its row for
      // establishment 2 is skipped and keeps its totals. Had the contract no charges at all in
      // that period, the row would be updated with its bases and zero charges.
      if (!cobrado && cobrados.count({ValorChave(ic, "CODIGOPERCALCULO"), ValorChave(ic, "CODIGOFUNCCONTR")}))
        continue;
      // Turns the 0 that ValorChave gives for a null back into null, so the update text receives
      // NULL for that code.
      auto nulo = [&](const char* c) {
        const std::int64_t v = ValorChave(ic, c);
        return v == 0 ? Variant::Null() : Variant(static_cast<long long>(v));
      };
      const std::string comProcesso = ic.FieldByName("COMPROCESSO")->AsString();
      const auto valores = ValoresAtualizacao(*FCDSImpostoCalcEsocial,
                                              cobrado ? FCDSImpostoCalcEncargos.get() : nullptr, comProcesso);
      bloco.AddCommand(ArrumarIsNull(PegarUpdateImpostoCalculo(
          valores, ic.FieldByName("CODIGOEMPRESA")->AsInteger(), ic.FieldByName("CODIGOPERCALCULO")->AsInteger(),
          ic.FieldByName("CODIGOFUNCCONTR")->AsInteger(), ic.FieldByName("SEQ")->AsInteger(),
          ic.FieldByName("CODIGOESTAB")->AsInteger(), nulo("CODIGOCENTROCUSTO"), nulo("CODIGOPROFTIPOAULA"),
          nulo("CODIGOOUTEMP"), comProcesso)));
      if (FProgresso) FProgresso->IncProgressoParcial();
    }
    // Must come before the commit, so that the queued updates belong to the transaction.
    bloco.ExecuteBlock();
    con->Commit(1);
  } catch (...) {
    // Undoes the whole batch, so no row is left updated without the others; ExecutarAtualizacao
    // then releases the cursors.
    con->RollBack(1);
    throw;
  }
}

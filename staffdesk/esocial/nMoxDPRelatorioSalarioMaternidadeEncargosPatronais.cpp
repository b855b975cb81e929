// The report "Base Salário Maternidade e Encargos Patronais": per employee
// on maternity leave and calculated competence, the maternity pay deducted
// in the GPS, the INSS base and the employer charges that correspond to the
// deduction (RAT/FAP, other entities, company), leaving out the events a
// judicial or administrative process covers for the shares its scope names,
// with the GPS due date moved past holidays and weekends.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Dicionario.h"
#include "staffdesk/esocial/nMoxConstSqlRelatorioSalarioMaternidadeEncargosPatronais.h"

namespace staffdesk {

namespace {

using TSql = TnMoxConstSqlRelatorioSalarioMaternidadeEncargosPatronais;

// Executar loads the rows, calculates each one, folds neighbours together and hands a sorted copy
// to the report. Carregar runs one query for the rows and two for the events and judicial
// processes, all kept as members because the later steps search them by key. Calcular then works
// on whatever row cdsDados stands on and writes the three charges and the due date into it, and
// Dobrar sums the results afterwards, so this order must hold. The key chosen by the page-break
// and totals options ties it together: it sorts the rows, finds their events and brings rows that
// fold next to each other.
struct TCampo {
  const char* Nome;
  pl::TFieldType Tipo;
  // The text columns in the table below give a size; the numeric and date ones keep 0.
  int Tamanho = 0;
};

// Columns of the working table, paired by name with those of the main query, so a name changed on
// one side alone leaves the column null. Calcular fills VALORRATFAP, VALORTERCEIROS, VALOREMPRESA
// and DATAVENCIMENTOGUIA.
const TCampo kDados[] = {
    {"CODIGOEMPRESA", pl::ftInteger},     {"NOMEEMPRESA", pl::ftString, 100},  {"CODIGOESTABMATRIZ", pl::ftInteger},
    {"NOMEESTABMATRIZ", pl::ftString, 100}, {"INSCRFEDERALMATRIZ", pl::ftString, 18}, {"CODIGOESTAB", pl::ftInteger},
    {"NOMEESTAB", pl::ftString, 100},     {"INSCRFEDERAL", pl::ftString, 18},  {"CODIGOFUNCCONTR", pl::ftInteger},
    {"NOMEFUNC", pl::ftString, 70},       {"CPFFUNC", pl::ftString, 18},       {"CODIGOTIPOCONTR", pl::ftInteger},
    {"DESCRTIPOCONTR", pl::ftString, 50}, {"CODIGOPERCALCULO", pl::ftInteger}, {"COMPET", pl::ftDate},
    {"DATAVENCIMENTOGUIA", pl::ftDate},   {"CODIGOTIPOCALC", pl::ftInteger},   {"DESCRTIPOCALC", pl::ftString, 50},
    {"CLASSIFORGAN", pl::ftString, 20},   {"DESCRORGAN", pl::ftString, 30},    {"CODIGOOUTEMP", pl::ftInteger},
    {"NOMEOUTEMP", pl::ftString, 50},     {"DEDUCAO", pl::ftFloat},            {"BASEINSSFUNC", pl::ftFloat},
    {"ACRESFAP", pl::ftFloat},            {"ACRESSAT", pl::ftFloat},           {"INSSPARTESAT", pl::ftFloat},
    {"INSSPARTETERC", pl::ftFloat},       {"INSSPARTEEMP", pl::ftFloat},       {"VALORRATFAP", pl::ftFloat},
    {"VALORTERCEIROS", pl::ftFloat},      {"VALOREMPRESA", pl::ftFloat},       {"CODIGOEVENTO", pl::ftInteger},
    {"VALOREVENTO", pl::ftFloat}};

// The order of the names matters. CODIGOOUTEMP comes last because the fold key in Dobrar is made
// of the names before it: rows that differ only in CODIGOOUTEMP must be neighbours to be folded.
constexpr const char* kChaveEmpresa = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;CODIGOTIPOCALC;CODIGOOUTEMP";
// Same key with the establishment after the company, so rows of different establishments have
// different keys.
constexpr const char* kChaveFilial = "CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;COMPET;CODIGOTIPOCALC;CODIGOOUTEMP";

// Kinds of share: 1 company, 2 other entities, 3 RAT/FAP.
bool AbrangeTipo(const std::string& abrangencia, int tipo) {
  // For RAT/FAP one of the three bits is enough. The default branch takes every value other than 1
  // and 2, so a new kind of share needs its own case.
  switch (tipo) {
    case 1: return pl::BitLigado(abrangencia, 1);
    case 2: return pl::BitLigado(abrangencia, 5);
    default: return pl::BitLigado(abrangencia, 2) || pl::BitLigado(abrangencia, 3) || pl::BitLigado(abrangencia, 4);
  }
}

// Ratios and amounts go through this same six-decimal rounding at each step, so moving or dropping
// a call changes the last digits of the charges.
double R6(double v) { return pl::RoundValor(v, 6); }
// A null amount counts as 0, so a row without one of the rates or amounts still goes through the
// sums.
double Valor(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

// Replaces the first "%s" by plain text substitution, not by a format call, so percent signs
// elsewhere in the query or in the conditions stay as they are. A text without the mark comes back
// unchanged.
std::string ComCondicoes(std::string sql, const std::string& condicoes) {
  const auto p = sql.find("%s");
  if (p != std::string::npos) sql.replace(p, 2, condicoes);
  return sql;
}

// The extra ";" closes the last name, which would otherwise never be pushed. "A;B" gives A and B,
// and empty pieces are dropped.
std::vector<std::string> Campos(const std::string& lista) {
  std::vector<std::string> r;
  std::string atual;
  for (char c : lista + ";") {
    if (c == ';') {
      if (!atual.empty()) r.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  return r;
}

}  // namespace

class TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "060 Impostos\\040 INSS\\020 GPS";
    a.SetCaption("Base Salário Maternidade e Encargos Patronais");
    a.SetControlaDireito(false);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Base Salário Maternidade e Encargos Patronais";
    SetMsgTreeExibir(false);
  }
  void DataModuleDestroy() override {
    // The result sets are released here, after the base class has finished; cdsDados goes with the
    // object itself.
    TnDMDovodOroza::DataModuleDestroy();
    FDados.reset();
    FCursorFeriados.reset();
    FCursorProcessos.reset();
    FCursorEventos.reset();
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    try {
      Carregar();
    } catch (const std::exception& e) {
      // Covers the loading and calculation only, such as an invalid leave type raised while the
      // conditions are built. Errors from the copy or the report pass on without this prefix.
      throw pl::Exception(std::string("Erro ao carregar processo Interno:") + e.what());
    }
    // The report receives a bare pointer, so this owner has to live until ExecutarRelatorio
    // returns.
    auto copia = CopiaParaSaida();
    // Substituto: the printed layout, outside this module — the report table goes to the report sink as a
    // dataset.
    ExecutarRelatorio("TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais", {{"cdsDados", copia.get()}});
  }

 private:
  // One of the two options set to establishment is enough. With the page break by company and
  // totals by establishment, the rows are still keyed, folded and sorted per establishment.
  bool PorFilial() const { return Param("pQuebraPagina") == "1" || Param("pQuebra") == "1"; }
  std::string Chave() const { return PorFilial() ? kChaveFilial : kChaveEmpresa; }

  void Carregar() {
    // The table is built on the first run and reused; later runs only empty it before loading.
    if (!cdsDados) {
      cdsDados = std::make_unique<pl::TnClientDataSet>("cdsDados");
      for (const TCampo& c : kDados) cdsDados->AddField(c.Nome, c.Tipo, c.Tamanho);
      cdsDados->CreateDataSet();
      cdsDados->SetIndexFieldNames("CODIGOEMPRESA");
    }
    pl::Dicionario(*cdsDados);
    cdsDados->EmptyDataSet();
    FDados.reset();

    const std::string condicoes = Condicoes();
    // Widens the period to whole months: a start of 15 March becomes 1 March and an end of 10
    // April becomes 30 April. DateOf drops the time that EndOfTheMonth carries.
    const pl::Variant valores =
        pl::VarArrayOf({pl::Variant::FromDate(pl::StartOfTheMonth(pl::DateOf(Item("pCompetenciaInicial").GetAsDate()))),
                        pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(Item("pCompetenciaFinal").GetAsDate())))});
    const std::string chave = Chave();
    FDados = pl::ExecutarSQL(ComCondicoes(TSql::GetSqlPrincipal(), condicoes), valores);
    FDados->SetIndexFieldNames(chave);
    FCursorProcessos = pl::ExecutarSQL(TSql::GetSqlProcessos());
    // DeducaoAjustada passes company and event to FindKey in this order, and then walks the rows
    // that share them, so the index must keep them together.
    FCursorProcessos->SetIndexFieldNames("CODIGOEMPRESA;CODIGOEVENTO");
    // Takes the same conditions and dates as the main query, so that the events looked up for a
    // row come from the same selection as the row.
    FCursorEventos = pl::ExecutarSQL(ComCondicoes(TSql::GetSqlEventos(), condicoes), valores);
    // Must be the key that Chave() gives to DeducaoAjustada, since the values searched there
    // follow the order of this index.
    FCursorEventos->SetIndexFieldNames(chave);

    // Set before the rows go in and kept until Dobrar ends. Calcular and Dobrar write only columns
    // outside this key, so posting a row does not move it while it is being walked.
    cdsDados->SetIndexFieldNames(chave);
    std::vector<std::pair<pl::TField*, pl::TField*>> pares;
    // The field pairs are found once, after the query is open, because they point into FDados. A
    // column the query does not return gets no pair and stays null until something writes it.
    for (int i = 0; i < cdsDados->FieldCount(); ++i)
      if (pl::TField* o = FDados->FindField(cdsDados->Fields(i)->FieldName()))
        pares.emplace_back(cdsDados->Fields(i), o);
    for (FDados->First(); !FDados->Eof(); FDados->Next()) {
      cdsDados->Append();
      for (auto& [d, o] : pares) {
        // Null is left as null in the new row; Valor later reads it as 0.
        if (o->IsNull()) continue;
        // Dates lose their time part here, so that the same day compares as equal in the key.
        if (d->DataType() == pl::ftDate) d->SetAsDateTime(pl::DateOf(o->AsDateTime()));
        else d->SetValue(o->AsVariant());
      }
      cdsDados->Post();
    }

    // Each row needs its own charges before Dobrar adds them up, because the ratio depends on the
    // deduction and base of that single row.
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) Calcular();
    Dobrar();
  }

  std::string Condicoes() const {
    std::string c;
    // An empty parameter adds no condition, which leaves that column unrestricted. The parameter
    // named by the alias decides this, while the text filtered is the one in valor.
    auto filtro = [&](const char* alias, const char* coluna, const std::string& valor, int tipo) {
      if (!pl::Trim(Param(alias)).empty()) c += pl::FilterInterval(coluna, valor, tipo);
    };
    filtro("pCodigoEmpresa", "IC.CODIGOEMPRESA",
           pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                    pl::Trim(Param("pCodigoEmpresa")), true),
           pl::tiNumeric);
    filtro("pCodigoEstab", "IC.CODIGOESTAB", pl::Trim(Param("pCodigoEstab")), pl::tiNumeric);
    filtro("pClassifOrgan", "IC.CLASSIFORGAN", pl::Trim(Param("pClassifOrgan")), pl::tiString);
    filtro("pCodigoFuncContr", "IC.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFuncContr")), pl::tiNumeric);
    c += FiltroTipoSituacao(pl::Trim(Param("pTipoAfastamento")));
    filtro("pCodigoOutEmp", "IC.CODIGOOUTEMP", pl::Trim(Param("pCodigoOutEmp")), pl::tiNumeric);
    return c;
  }

  // The ticked leave types ("6;14"): the situation's type is a text kept
  // with two digits ("06") or without.
  static std::string FiltroTipoSituacao(const std::string& lista) {
    std::string in;
    for (const std::string& parte : pl::StrToStrArray(lista, ";")) {
      const std::string tipo = pl::Trim(parte);
      if (tipo.empty()) continue;
      // Going through a number brings "6" and "06" to the same value before both spellings are
      // written.
      const int n = pl::StrToInt(tipo);  // raises for anything but a number
      if (n < 0 || n > 99) throw pl::Exception("Tipo de afastamento inválido: " + tipo);
      const std::string dois = (n < 10 ? "0" : "") + std::to_string(n);
      in += (in.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(std::to_string(n)));
      // From 10 up the two spellings are the same and the second is skipped: "6;14" gives 6, 06
      // and 14.
      if (dois != std::to_string(n)) in += ", " + pl::ValorParaSQL(pl::Variant(dois));
    }
    // An empty list gives no condition at all, since an IN with nothing inside is not valid SQL.
    return in.empty() ? std::string() : " AND SIT.TIPOSIT IN (" + in + ")";
  }

  // The deduction less the maternity events of the row that a process
  // covers for the kind of share; an event counts once however many
  // processes link it.
  double DeducaoAjustada(int tipo) {
    double deducao = Valor(*cdsDados, "DEDUCAO");
    // With no processes loaded nothing can be subtracted, so the event search is skipped.
    if (FCursorProcessos->IsEmpty()) return deducao;
    const std::vector<std::string> chave = Campos(Chave());
    std::vector<pl::Variant> valores;
    for (const auto& c : chave) valores.push_back(cdsDados->FieldByName(c)->AsVariant());
    // Compares as text each key column of the event row with the value searched for; this is what
    // ends the walk when the events of the next key begin.
    auto mesmaChave = [&]() {
      for (std::size_t i = 0; i < chave.size(); ++i)
        if (pl::VarToStr(FCursorEventos->FieldByName(chave[i])->AsVariant()) != pl::VarToStr(valores[i])) return false;
      return true;
    };
    // A row without events keeps its whole deduction.
    if (!FCursorEventos->FindKey(valores)) return deducao;
    const pl::TDateTime compet = pl::DateOf(cdsDados->FieldByName("COMPET")->AsDateTime());
    const pl::TDateTime ultimoDia = pl::DateOf(pl::EndOfTheMonth(compet));
    for (; !FCursorEventos->Eof() && mesmaChave(); FCursorEventos->Next()) {
      const int empresa = FCursorEventos->FieldByName("CODIGOEMPRESA")->AsInteger();
      const int evento = FCursorEventos->FieldByName("CODIGOEVENTO")->AsInteger();
      // Each event searches the processes anew, because the walk below leaves that cursor
      // somewhere else. An event without a process stays in the deduction.
      if (!FCursorProcessos->FindKey({empresa, evento})) continue;
      bool coberto = false;
      // Stops at the first process that covers the event, or when the company or event changes.
      for (; !coberto && !FCursorProcessos->Eof() &&
             FCursorProcessos->FieldByName("CODIGOEMPRESA")->AsInteger() == empresa &&
             FCursorProcessos->FieldByName("CODIGOEVENTO")->AsInteger() == evento;
           FCursorProcessos->Next()) {
        const pl::TField* inicio = FCursorProcessos->FieldByName("DATAINICIALVAL");
        const pl::TField* fim = FCursorProcessos->FieldByName("DATAFINALVAL");
        // The process must be valid for the whole competence. With COMPET on 1 March, one valid
        // from 1 to 30 March does not cover it, while one with no end date does. A null start date
        // never covers.
        coberto = AbrangeTipo(FCursorProcessos->FieldByName("ABRANGENCIADECISAO")->AsString(), tipo) &&
                  !inicio->IsNull() && pl::DateOf(inicio->AsDateTime()) <= compet &&
                  (fim->IsNull() || pl::DateOf(fim->AsDateTime()) >= ultimoDia);
      }
      if (coberto) deducao -= Valor(*FCursorEventos, "VALOREVENTO");
    }
    return deducao;
  }

  void Calcular() {
    // Vencimento starts from this member, so it has to be set for the current row before that
    // call.
    FDataVencimentoGuia = VencimentoBase();
    const double base = Valor(*cdsDados, "BASEINSSFUNC");
    // Without an INSS base there is no share to take: the charges are 0.
    auto razao = [&](int tipo) { return base == 0 ? 0.0 : R6(DeducaoAjustada(tipo) / base); };
    // The three rates are added and rounded first, then multiplied by the ratio for kind 3, whose
    // deduction may differ from that of the other two kinds.
    const double ratFap =
        R6(R6(Valor(*cdsDados, "ACRESFAP") + Valor(*cdsDados, "ACRESSAT") + Valor(*cdsDados, "INSSPARTESAT")) *
           razao(3));
    const double terceiros = R6(Valor(*cdsDados, "INSSPARTETERC") * razao(2));
    // The ratio is rounded before it is used. A deduction of 1000 on a base of 3000 gives
    // 0.333333, and an INSSPARTEEMP of 600 then gives 199.9998, not 200.
    const double empresa = R6(Valor(*cdsDados, "INSSPARTEEMP") * razao(1));
    const pl::TDateTime vencimento = Vencimento();
    cdsDados->Edit();
    cdsDados->FieldByName("VALORRATFAP")->SetAsFloat(ratFap);
    cdsDados->FieldByName("VALORTERCEIROS")->SetAsFloat(terceiros);
    cdsDados->FieldByName("VALOREMPRESA")->SetAsFloat(empresa);
    cdsDados->FieldByName("DATAVENCIMENTOGUIA")->SetAsDateTime(vencimento);
    cdsDados->Post();
  }

  // Day 20 of the month after the competence; of December for a 13th
  // salary; then a working day.
  pl::TDateTime VencimentoBase() const {
    const pl::TDateTime compet = cdsDados->FieldByName("COMPET")->AsDateTime();
    const int tipo = cdsDados->FieldByName("CODIGOTIPOCALC")->AsInteger();
    // The year is taken after the month is added, so a December 2023 competence falls due on 20
    // January 2024. Types 21 and 23 stay in the year of the competence.
    const pl::TDateTime base = (tipo == 21 || tipo == 23)
                                   ? pl::EncodeDate(pl::YearOf(compet), 12, 20)
                                   : pl::EncodeDate(pl::YearOf(pl::IncMonth(compet, 1)),
                                                    pl::MonthOf(pl::IncMonth(compet, 1)), 20);
    return pl::PegarDiaUtil(base, true, 0, false, 1);
  }

  // Past the establishment's holidays and the weekend; every move is tested again.
  pl::TDateTime Vencimento() {
    // Ends only when a pass adds nothing, meaning the date has no holiday row and is not on a
    // weekend. A holiday on Friday the 20th moves to Saturday the 21st, then to Monday the 23rd,
    // which is looked up in its turn.
    pl::TDateTime candidato = FDataVencimentoGuia;
    for (;;) {
      const pl::Variant valores = pl::VarArrayOf(
          {cdsDados->FieldByName("CODIGOEMPRESA")->AsInteger(), cdsDados->FieldByName("CODIGOESTAB")->AsInteger(),
           pl::Variant::FromDate(candidato), pl::Variant::FromDate(candidato)});
      // The holiday query is created once and then refreshed with the values of each new date and
      // row.
      if (!FCursorFeriados) FCursorFeriados = pl::ExecutarSQL("Feriado04", valores);
      else pl::RefreshSQL(*FCursorFeriados, valores);
      const pl::TDateTime antes = candidato;
      // One day for each holiday row found for the date.
      candidato += FCursorFeriados->RecordCount();
      // Day 1 is Sunday and day 7 is Saturday, so both branches land on Monday.
      const int semana = pl::DayOfWeek(candidato);
      if (semana == 1) candidato += 1;
      else if (semana == 7) candidato += 2;
      if (candidato == antes) return candidato;
    }
  }

  // A row absorbs the amounts of the row right after it when both have the
  // same fold key; that row is deleted.
  void Dobrar() {
    const bool filial = PorFilial();
    // The bars keep the parts apart: company 1 with employee 23 and company 12 with employee 3
    // would otherwise give the same text. CODIGOOUTEMP is left out, and the establishment too when
    // the report is by company.
    auto chaveDobra = [&]() {
      std::string k = cdsDados->FieldByName("CODIGOEMPRESA")->AsString() + "|";
      if (filial) k += cdsDados->FieldByName("CODIGOESTAB")->AsString() + "|";
      k += cdsDados->FieldByName("CODIGOFUNCCONTR")->AsString() + "|" +
           pl::FloatToStr(pl::DateOf(cdsDados->FieldByName("COMPET")->AsDateTime())) + "|" +
           cdsDados->FieldByName("CODIGOTIPOCALC")->AsString();
      return k;
    };
    // Same order as somar below, which is matched by position. Only these four are added:
    // deductions of 1000 and 500 become 1500, while the base, the rates and the due date stay
    // those of the first row.
    static const char* const kValores[] = {"DEDUCAO", "VALORRATFAP", "VALORTERCEIROS", "VALOREMPRESA"};
    cdsDados->First();
    while (!cdsDados->Eof()) {
      const std::string chave = chaveDobra();
      FEmpresaIndex = cdsDados->FieldByName("CODIGOEMPRESA")->AsInteger();
      FCodigoEstabIndex = cdsDados->FieldByName("CODIGOESTAB")->AsInteger();
      FCodigoFuncContrIndex = cdsDados->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      FCompet = cdsDados->FieldByName("COMPET")->AsDateTime();
      FCodigoTIpoCalc = cdsDados->FieldByName("CODIGOTIPOCALC")->AsInteger();
      const int atual = cdsDados->RecNo();
      cdsDados->Next();
      if (cdsDados->Eof()) break;
      // The cursor already stands on the next row, which becomes the one to compare on the
      // following turn.
      if (chaveDobra() != chave) continue;
      // Read before the cursor goes back, because the fields give the values of the current row.
      FDeducao = Valor(*cdsDados, "DEDUCAO");
      FValorRatFap = Valor(*cdsDados, "VALORRATFAP");
      FValorTerceiros = Valor(*cdsDados, "VALORTERCEIROS");
      FValorEmpresa = Valor(*cdsDados, "VALOREMPRESA");
      const double somar[] = {FDeducao, FValorRatFap, FValorTerceiros, FValorEmpresa};
      cdsDados->SetRecNo(atual);
      cdsDados->Edit();
      for (int i = 0; i < 4; ++i)
        cdsDados->FieldByName(kValores[i])->SetAsFloat(Valor(*cdsDados, kValores[i]) + somar[i]);
      cdsDados->Post();
      // The absorbed row is still right after the first one, since the edit touched no key column.
      cdsDados->SetRecNo(atual + 1);
      cdsDados->Delete();
    }
  }

  // The report table as printed: grouped by company or establishment, the
  // employees by code or name, with the break values written as columns.
  std::unique_ptr<pl::TnClientDataSet> CopiaParaSaida() {
    auto r = std::make_unique<pl::TnClientDataSet>("cdsDados");
    // The columns are added in the same order as in cdsDados and the two new ones come after them,
    // which lets the rows be copied by position below.
    for (int i = 0; i < cdsDados->FieldCount(); ++i)
      r->AddField(cdsDados->Fields(i)->FieldName(), cdsDados->Fields(i)->DataType(), cdsDados->Fields(i)->Size());
    r->AddField("QUEBRAPAGINA", pl::ftString, 20);
    r->AddField("QUEBRA", pl::ftString, 20);
    r->CreateDataSet();
    // Text of a break: "12" for company 12, or "12/3" for its establishment 3. Page break and
    // totals each follow their own option, so the two columns can differ in one row.
    auto nivel = [&](const std::string& opcao) {
      std::string v = cdsDados->FieldByName("CODIGOEMPRESA")->AsString();
      if (opcao == "1") v += "/" + cdsDados->FieldByName("CODIGOESTAB")->AsString();
      return v;
    };
    for (cdsDados->First(); !cdsDados->Eof(); cdsDados->Next()) {
      r->Append();
      for (int i = 0; i < cdsDados->FieldCount(); ++i)
        if (!cdsDados->Fields(i)->IsNull()) r->Fields(i)->SetValue(cdsDados->Fields(i)->AsVariant());
      r->FieldByName("QUEBRAPAGINA")->SetAsString(nivel(Param("pQuebraPagina")));
      r->FieldByName("QUEBRA")->SetAsString(nivel(Param("pQuebra")));
      r->Post();
    }
    // The printed order is separate from the key used for the calculation. When sorting by name,
    // the contract code follows it so that employees with the same name are not mixed.
    std::string indice = "CODIGOEMPRESA;";
    if (PorFilial()) indice += "CODIGOESTAB;";
    indice += Param("pOrdenar") == "1" ? "NOMEFUNC;CODIGOFUNCCONTR" : "CODIGOFUNCCONTR";
    indice += ";COMPET;CODIGOTIPOCALC;CODIGOOUTEMP";
    r->SetIndexFieldNames(indice);
    r->First();
    return r;
  }

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> cdsDados;
  // FCursorProcessos and FCursorEventos are moved by each call of DeducaoAjustada, so no code may
  // count on their position between calls.
  std::unique_ptr<pl::TnClientDataSet> FDados, FCursorProcessos, FCursorEventos, FCursorFeriados;
  pl::TDateTime FDataVencimentoGuia = 0;
  int FEmpresaIndex = 0, FCodigoEstabIndex = 0, FCodigoFuncContrIndex = 0;
  pl::TDateTime FCompet = 0;
  int FCodigoTIpoCalc = 0;
  // Amounts of the row about to be absorbed, held while Dobrar moves back to the row that receives
  // them.
  double FDeducao = 0, FValorRatFap = 0, FValorTerceiros = 0, FValorEmpresa = 0;
};

// The aliases are the names that Param and Item look up, and the values after "=" are what the
// code compares, such as "1" for establishment or for sorting by name. Changing either means
// changing the methods that read them.
const pl::ParamItemDef TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais::Form[] = {
    {.Alias = "pQuebraPagina", .Caption = "Quebra Página", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Empresa=0;Filial=1", .Hint = "Selecione a opção de quebra de página", .Requerid = true,
     .Value = "0"},
    {.Alias = "pQuebra", .Caption = "Quebra", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Empresa=0;Filial=1",
     .Hint = "Selecione a opção de quebra para totalização", .Requerid = true, .Value = "0"},
    {.Alias = "pCompetenciaInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Requerid = true},
    {.Alias = "pCompetenciaFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "CLASSIFORGAN", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTipoAfastamento", .Caption = "Tipo Afastamento", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "06 - Licença Maternidade=6;14 - Licença Maternidade - Dedução GPS=14;37 - Licença "
                       "Maternidade - Afastamento Temporário Por Motivo de Aborto Não Criminoso=37",
     .Requerid = true},
    {.Alias = "pCodigoOutEmp", .Caption = "Outra Empresa", .Dicionario = "CODIGOOUTEMP", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pOrdenar", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Código=0;Nome=1",
     .Requerid = true, .Value = "0", .CaptionSeparador = "Ordenação"},
};
// Defined after Form because the class declares that array without a size, and the span needs the
// complete array.
std::span<const pl::ParamItemDef>
TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais::FormParams() const {
  return Form;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais);

/*
 * Runs the payroll notifications: it creates the checks, loads their settings from the calculation
 * container, switches them on by calculation type and collects and sorts the rows they produce.
 * The manager owns the checks, and each check reaches back to it for the period and to hand over
 * its rows. Settings have to be loaded before rows are built, because the rows copy the company
 * from the manager and Notificar uses its dates. A new row is turned into a text key of its class,
 * company and compared values, and a key already seen drops the row. Sorting works on the
 * collected list afterwards.
 */
#include "wagecore/services/notifications/nMoxNotificacoes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"

namespace {

// Shown in place of the inner error, whatever went wrong while the settings were read.
const char* const kMsgConfiguracao =
    "Problema encontrado ao obter os parâmetros de Notificações, verifique as configurações.";

// Positions of the configuration cursors (the company cursor and the system
// one share them).
enum : int {
  // The values are column positions passed straight to Fields(), so they must follow the column
  // order of both cursors; a column put in the middle would shift the settings after it without an
  // error. Position 24 has no name here.
  cnNotFerias = 2,
  cnNotFeriasQtdDiasAntes = 3,
  cnNotBaseAvisos = 4,
  cnNotPeriodosAvisar = 5,
  cnNotAvisaProgFerias = 6,
  cnNotVencContratExp = 7,
  cnNotConsidContratoExp = 8,
  cnNotHistEfetivacao = 9,
  cnNotVencCNH = 10,
  cnNotCNHQtdDiasAntes = 11,
  cnNotCNHContnuada = 12,
  cnNotVencExameMed = 13,
  cnNotExamePeriodicos = 14,
  cnNotExameQtdDiasAntes = 15,
  cnNotExameRetTrabalho = 16,
  cnNotExameMudFuncao = 17,
  cnNotExameContinuado = 18,
  cnNotFaltaDoc = 19,
  cnNotVacInFreq = 20,
  cnNotEventoCalc = 21,
  cnNotEstabilidade = 22,
  cnNot30AntesDataBase = 23,
  cnNotAvisoPrevioProp = 25,
  cnNotPeriodosConflit = 26,
  cnNotRetAfast = 27,
  cnNotRetAfastQtdDiasAntes = 28,
  cnNotDebitoFolha = 29,
  cnNotValidadeSeguroVida = 30,
  cnNotSegVidaQtdDiasAntes = 31,
  cnNotSegVidaContinuada = 32,
  cnNotProgFeriasQtdDiasAntes = 33,
  cnNotVenContExpQtdDiasAntes = 34,
  cnNotAvisoPrevio = 35,
  cnNotAvisoPrevioQtdDiasAntes = 36,
  cnNotAvisoPrevioRescisaoCalc = 37,
  cnNotDataSindicatoCateg = 38,
  cnNotDataSindCatQtdDiasAntes = 39,
};

// NOMEEMPRESA in the company payroll-configuration cursor.
constexpr int kCfgNomeEmpresa = 26;

// Shared by LerConfiguracoes and HabilitarChecagens, so that the flags and the choice of checks
// agree on which types are terminations.
bool EhRescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

// Compares without regard to case, byte by byte, and returns -1, 0 or 1. When one text is the
// start of the other, the shorter comes first. Digits are compared as characters, so "10" comes
// before "9".
int CompararTexto(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The cast is needed because toupper is undefined for negative values, which accented letters
    // give where char is signed.
    const int x = std::toupper(static_cast<unsigned char>(a[i]));
    const int y = std::toupper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

// ---- Check base and rows ----------------------------------------------------------------------

TnChaveNotificacao& TnChaveNotificacao::operator<<(int v) {
  texto_ += std::to_string(v);
  // The separator closes each value. Without it, 1 followed by 23 and 12 followed by 3 would both
  // read "123" and pass for equal.
  texto_ += '\x1f';
  return *this;
}

TnChaveNotificacao& TnChaveNotificacao::operator<<(double v) {
  char buf[40];
  // "%a" writes the double exactly in hexadecimal, so two values get the same text only if they
  // are the same number; std::to_string would round to six decimals and merge close ones. The
  // longest such text is well under 40 characters.
  std::snprintf(buf, sizeof buf, "%a", v);
  texto_ += buf;
  texto_ += '\x1f';
  return *this;
}

TnChaveNotificacao& TnChaveNotificacao::operator<<(std::string_view v) {
  texto_ += v;
  // Added for an empty text too, so the values after it keep their place and the key does not look
  // empty.
  texto_ += '\x1f';
  return *this;
}

bool TnMoxNotChecagem::Notificar(std::string_view qtdDiasAntes, pl::TDateTime data, bool continuado) const {
  const TnMoxGerenteNotificacao* g = GetGerente();
  // Without a payroll manager there is no period to compare with, so nothing is notified.
  if (g == nullptr) return false;
  // The reminder date data - n falls in the period when n lies from
  // data - FDataFinal to data - FDataInicial; with `continuado` any greater n
  // (a date before the period) counts too. Each range of the list is met
  // against that span instead of trying its numbers one by one.
  const double menor = data - g->FDataFinal;
  // With data 100 and a period from 80 to 90, menor is 10. The range 5 to 15 starts at n = 10,
  // giving the reminder date 90, which is inside. The range 1 to 5 ends before 10 and is passed
  // over. The range 25 to 30 gives 75, before the period, and counts only with continuado.
  for (const auto& [de, ate] : IntervalosDias(qtdDiasAntes)) {
    if (ate < de) continue;
    double n = de;
    // Moves to the first whole number of days that does not fall after the period: a menor of 10.5
    // gives 11. As this is the smallest usable n, its reminder date is the latest of the range, so
    // if it is before FDataInicial the rest of the range is too and one test is enough.
    if (n < menor) n = std::ceil(menor - 1e-9);
    if (n > ate) continue;
    const pl::TDateTime aviso = data - n;
    if (aviso > g->FDataFinal) continue;
    if (aviso >= g->FDataInicial || continuado) return true;
  }
  return false;
}

// Sorts by number, since as text "10" would come before "5". An entry that is not a number counts
// as 0, and equal numbers keep their order.
void TnMoxNotChecagem::OrdenarQtdDiasAntes(std::vector<std::string>& dias) {
  std::stable_sort(dias.begin(), dias.end(), [](const std::string& a, const std::string& b) {
    return pl::StrToIntDef(pl::Trim(a), 0) < pl::StrToIntDef(pl::Trim(b), 0);
  });
}

// Takes ownership of the row. False means that there was no manager or no row, or that the row was
// a duplicate; in these cases it is destroyed here, so callers must not keep a pointer to it.
bool TnMoxNotChecagem::Adicionar(std::unique_ptr<pl::TnNotNotificacaoEmp> linha) {
  TnMoxGerenteNotificacao* g = GetGerente();
  if (g == nullptr || linha == nullptr) return false;
  // Set before the row is handed over, because Ordenar later reads the title through this pointer.
  // The row does not own the check.
  linha->Checagem = this;
  return g->AdicionarSemDuplicar(std::move(linha));
}

namespace {

// Class, company, employee and the compared values of a row; "" for a row
// that is not a payroll one or compares nothing (never a duplicate).
std::string ChaveLinha(const pl::TnNotNotificacao& n) {
  // The compared values come from one base and the company from another, so the row has to offer
  // both.
  const auto* mox = dynamic_cast<const INotificacaoMox*>(&n);
  const auto* emp = dynamic_cast<const pl::TnNotNotificacaoEmp*>(&n);
  if (mox == nullptr || emp == nullptr) return {};
  TnChaveNotificacao valores;
  mox->Chave(valores);
  if (valores.Texto().empty()) return {};  // a row kept whatever the others
  TnChaveNotificacao k;
  // The class name keeps rows of different checks apart when their values happen to match, and the
  // company does the same for one employee code used in two companies.
  k << std::string_view(typeid(n).name()) << emp->CodigoEmpresa << valores.Texto();
  return k.Texto();
}

}  // namespace

bool TnMoxGerenteNotificacao::AdicionarSemDuplicar(std::unique_ptr<pl::TnNotNotificacaoEmp> linha) {
  auto& lista = GetNotificacoes();
  // The keys are kept between calls, together with the row count they were built for. While the
  // count matches, adding a row needs just its own key; otherwise the keys are rebuilt from the
  // list.
  if (chavesLinhas_ != lista.Count()) {
    // Rows came or went outside the checks: read the keys again.
    chaves_.clear();
    for (const auto& n : lista.Itens()) {
      std::string k = ChaveLinha(*n);
      if (!k.empty()) chaves_.insert(std::move(k));
    }
  }
  // The key has to be read before the row is moved into the list below.
  std::string k = ChaveLinha(*linha);
  // One insert both tests and records the key. An empty key skips it, so such rows are added
  // without being compared.
  if (!k.empty() && !chaves_.insert(std::move(k)).second) {
    // The count is noted on this path as well, since the keys may just have been rebuilt;
    // otherwise the next call would rebuild them again.
    chavesLinhas_ = lista.Count();
    return false;
  }
  lista.Add(std::move(linha));
  chavesLinhas_ = lista.Count();
  return true;
}

// Gives null when there is no manager or it is of another type, so callers test the result.
TnMoxGerenteNotificacao* TnMoxNotChecagem::GetGerente() const {
  return dynamic_cast<TnMoxGerenteNotificacao*>(GetGerenteBase());
}

void TnMoxNotChecagem::CarregarDescrPropriedade() {
  pl::TnNotChecagem::CarregarDescrPropriedade();
  // The labels are tied to the property names as text. A name changed in Propriedades has to be
  // changed here too, or its label no longer matches.
  AddDescrPropriedade("CodigoFuncContr", "Código");
  AddDescrPropriedade("NomeFunc", "Nome Empregado");
  AddDescrPropriedade("CodigoEmpresa", "Empresa");
  AddDescrPropriedade("NomeEmpresa", "Nome Empresa");
}

// Copies the company from the manager and the employee from the container as they stand at this
// moment, so a row must be built while the cursor is on its employee. With no employee cursor the
// name is left unset.
TnMoxNotNotificacaoFunc::TnMoxNotNotificacaoFunc(TnMoxGerenteNotificacao& gerente) {
  CodigoEmpresa = gerente.FCodigoEmpresa;
  NomeEmpresa = gerente.FNomeEmpresa;
  if (TCalculoContainer* c = gerente.GetContainer()) {
    CodigoFuncContr = c->FCodigoFuncContr;
    if (c->FcurFuncionario) NomeFunc = c->FcurFuncionario->FieldByName("NOMEFUNC")->AsString();
  }
}

void TnMoxNotNotificacaoFunc::Propriedades(pl::TnPropriedadesNotificacao& props) const {
  pl::TnNotNotificacaoEmp::Propriedades(props);
  props.push_back({"CodigoFuncContr", pl::Variant(CodigoFuncContr)});
  props.push_back({"NomeFunc", pl::Variant(NomeFunc)});
}

// The name is not compared. Derived rows call this first and add their own values after it.
void TnMoxNotNotificacaoFunc::Chave(TnChaveNotificacao& chave) const { chave << CodigoFuncContr; }

// This row has no employee: one is kept per company and CodigoSind, whatever its NomeSind or
// DtBase.
void TnMoxNotNotificacaoDataSindicatoCateg::Chave(TnChaveNotificacao& chave) const { chave << CodigoSind; }

void TnMoxNotNotificacaoDataSindicatoCateg::Propriedades(pl::TnPropriedadesNotificacao& props) const {
  pl::TnNotNotificacaoEmp::Propriedades(props);
  props.push_back({"CodigoSind", pl::Variant(CodigoSind)});
  props.push_back({"NomeSind", pl::Variant(NomeSind)});
  props.push_back({"DtBase", pl::Variant(DtBase)});
}

// ---- Manager ----------------------------------------------------------------------------------

TnMoxGerenteNotificacao::TnMoxGerenteNotificacao() { CriarChecagens(); }
TnMoxGerenteNotificacao::~TnMoxGerenteNotificacao() = default;

void TnMoxGerenteNotificacao::CriarChecagens() {
  auto add = [this](std::unique_ptr<TnMoxNotChecagem> c) {
    // The reference is taken before the move, which empties `c`; the check itself stays at the
    // same address.
    TnMoxNotChecagem& ref = *c;
    GetChecagens().Add(std::move(c));
    ref.CarregarDescrPropriedade();
  };
  // A new check class needs a line here and a branch in HabilitarChecagens, without which its
  // enabled state is never set there.
  add(std::make_unique<TnMoxNotChecagemFerias>());
  add(std::make_unique<TnMoxNotChecagemProgFerias>());
  add(std::make_unique<TnMoxNotChecagemContExp>());
  add(std::make_unique<TnMoxNotChecagemEfetExp>());
  add(std::make_unique<TnMoxNotChecagemCNH>());
  add(std::make_unique<TnMoxNotChecagemExameMedico>());
  add(std::make_unique<TnMoxNotChecagemRetornoTrab>());
  add(std::make_unique<TnMoxNotChecagemMudancaFunc>());
  add(std::make_unique<TnMoxNotChecagemDoc>());
  add(std::make_unique<TnMoxNotChecagemDocDepend>());
  add(std::make_unique<TnMoxNotChecagemEvento>());
  add(std::make_unique<TnMoxNotChecagemEstab>());
  add(std::make_unique<TnMoxNotChecagem30AntDataBase>());
  add(std::make_unique<TnMoxNotChecagemAvPrevioProp>());
  add(std::make_unique<TnMoxNotChecagemPerConflit>());
  add(std::make_unique<TnMoxNotChecagemRetAfast>());
  add(std::make_unique<TnMoxNotChecagemDebitoFolha>());
  add(std::make_unique<TnMoxNotChecagemSeguroVida>());
  add(std::make_unique<TnMoxNotChecagemAvisoPrevio>());
  add(std::make_unique<TnMoxNotChecagemDataSindicatoCateg>());
}

void TnMoxGerenteNotificacao::CarregarConfiguracoes() {
  try {
    LerConfiguracoes();
  } catch (const std::exception&) {
    // Fields assigned before the failure keep their new values; nothing is rolled back.
    throw pl::Exception(kMsgConfiguracao);
  }
}

void TnMoxGerenteNotificacao::LerConfiguracoes() {
  if (GetFiltros().Count() == 0) throw pl::Exception("sem filtro");
  // The container filter has to be the first one; later filters are not looked at.
  auto* filtro = dynamic_cast<TnMoxNotFiltroContainer*>(&GetFiltros().Get(0));
  if (filtro == nullptr || filtro->FContainer == nullptr) throw pl::Exception("sem container");
  FContainer = filtro->FContainer;
  TCalculoContainer& c = *FContainer;
  FCompet = c.FCompet;
  FDataInicial = c.FDataInicial;
  FDataFinal = c.FDataFinal;

  // The company's own row, else the system-wide one.
  pl::TnClientDataSet* cfg = c.FcurMoxNotificacao.get();
  // FindKey also moves the cursor to the company's record, and the Fields() calls below read from
  // there.
  if (c.FcurMoxNotificacaoEmp && !c.FcurMoxNotificacaoEmp->IsEmpty() &&
      c.FcurMoxNotificacaoEmp->FindKey({pl::Variant(c.FCodigoEmpresa)}))
    cfg = c.FcurMoxNotificacaoEmp.get();
  // Without any settings the method ends quietly: flags, company and enabled checks stay as they
  // were.
  if (cfg == nullptr || cfg->IsEmpty()) return;

  FCodigoEmpresa = c.FCodigoEmpresa;
  if (!c.FcurCfgEmpresaMox) throw pl::Exception("sem configuração da empresa");
  // A company that is not found gets an empty name, while a missing cursor is an error.
  FNomeEmpresa = c.FcurCfgEmpresaMox->FindKey({pl::Variant(c.FCodigoEmpresa)})
                     ? c.FcurCfgEmpresaMox->Fields(kCfgNomeEmpresa)->AsString()
                     : std::string();

  // The digit of the display context in a context-digits column.
  const char digito = GetContexto() == 1 ? '1' : GetContexto() == 0 ? '2' : GetContexto() == 2 ? '3' : '\0';
  // The column lists the contexts in which a notice is shown. With "13", context 1 (digit 1) and
  // context 2 (digit 3) give true and context 0 (digit 2) gives false. Any other context has no
  // digit and gives false.
  auto contexto = [&](int pos) {
    const std::string v = cfg->Fields(pos)->AsString();
    return digito != '\0' && v.find(digito) != std::string::npos;
  };
  auto texto = [&](int pos) { return cfg->Fields(pos)->AsString(); };
  auto logico = [&](int pos) { return cfg->Fields(pos)->AsBoolean(); };
  const bool calculo = GetContexto() == 1;
  const bool rescisao = EhRescisao(c.FCodigoTipoCalc);

  FNotFerias = contexto(cnNotFerias);
  FNotAvisaProgFerias = contexto(cnNotAvisaProgFerias);
  FNotVencContratExp = contexto(cnNotVencContratExp);
  FNotHistEfetivacao = contexto(cnNotHistEfetivacao);
  FNotVencCNH = contexto(cnNotVencCNH);
  FNotVencSegVida = contexto(cnNotValidadeSeguroVida);
  FNotVencExameMed = contexto(cnNotVencExameMed);
  FNotFaltaDoc = contexto(cnNotFaltaDoc);
  FNotRetAfast = contexto(cnNotRetAfast);
  FNotDebitoFolha = contexto(cnNotDebitoFolha);
  FNotAvisoPrevio = contexto(cnNotAvisoPrevio);
  FNotDataSindicatoCateg = contexto(cnNotDataSindicatoCateg);
  // A yes/no column has no context digits, so the limit to context 1 is added here, as for
  // FNotEvento.
  FNotFaltaDocDepend = logico(cnNotVacInFreq) && calculo;
  FNotFeriasQtdDiasAntes = texto(cnNotFeriasQtdDiasAntes);
  FNotBaseAvisos = texto(cnNotBaseAvisos);
  FNotPeriodosAvisar = texto(cnNotPeriodosAvisar);
  // Empty or non-numeric text gives 0 instead of an error.
  FNotConsidContratoExp = pl::StrToIntDef(pl::Trim(texto(cnNotConsidContratoExp)), 0);
  FNotCNHQtdDiasAntes = texto(cnNotCNHQtdDiasAntes);
  FNotCNHContnuada = logico(cnNotCNHContnuada);
  FNotSegVidaQtdDiasAntes = texto(cnNotSegVidaQtdDiasAntes);
  FNotSegVidaContinuada = logico(cnNotSegVidaContinuada);
  FNotExamePeriodicos = logico(cnNotExamePeriodicos);
  FNotExameQtdDiasAntes = texto(cnNotExameQtdDiasAntes);
  FNotExameRetTrabalho = logico(cnNotExameRetTrabalho);
  FNotExameMudFuncao = logico(cnNotExameMudFuncao);
  FNotExameContinuado = logico(cnNotExameContinuado);
  FNotEvento = logico(cnNotEventoCalc) && calculo;
  // These four apply to terminations alone; with another calculation type they are false whatever
  // the settings say.
  FNoteEstab = logico(cnNotEstabilidade) && rescisao;
  FNot30AntDataBase = logico(cnNot30AntesDataBase) && rescisao;
  FNotAvPrevProp = logico(cnNotAvisoPrevioProp) && rescisao;
  FNotPerConflit = logico(cnNotPeriodosConflit) && rescisao;
  FNotRetAfastQtdDiasAntes = texto(cnNotRetAfastQtdDiasAntes);
  FNotProgFeriasQtdDiasAntes = texto(cnNotProgFeriasQtdDiasAntes);
  FNotVenContExpQtdDiasAntes = texto(cnNotVenContExpQtdDiasAntes);
  FNotDataSindcatQtdDiasAntes = texto(cnNotDataSindCatQtdDiasAntes);
  FNotAvisoPrevioQtdDiasAntes = texto(cnNotAvisoPrevioQtdDiasAntes);
  FNotAvisoPrevioRescisaoCalc = logico(cnNotAvisoPrevioRescisaoCalc);

  // Comes last because it reads the flags set above.
  HabilitarChecagens();
}

// Sets just the checks that belong to the current type. In a termination the monthly checks keep
// the state they had, and the reverse; a type in neither group changes nothing but possibly the
// events check.
void TnMoxGerenteNotificacao::HabilitarChecagens() {
  const int tipo = FContainer->FCodigoTipoCalc;
  const bool mensal =
      tipo == tncfNormal || tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
  const bool rescisao = EhRescisao(tipo);
  for (const auto& item : GetChecagens().Itens()) {
    pl::TnNotChecagem& c = *item;
    // Taken through a reference, typeid gives the actual class. The match is exact, so a class
    // derived from one of these checks would not be recognised.
    const std::type_info& t = typeid(c);
    // The calculated-events check is switched on in any type, never off here.
    if (t == typeid(TnMoxNotChecagemEvento)) {
      if (FNotEvento) c.SetHabilitado(true);
      continue;
    }
    // The return-to-work and change-of-job checks need the general exam flag as well as their own,
    // so turning off FNotVencExameMed disables all three exam checks.
    if (mensal) {
      if (t == typeid(TnMoxNotChecagemFerias))
        c.SetHabilitado(FNotFerias);
      else if (t == typeid(TnMoxNotChecagemProgFerias))
        c.SetHabilitado(FNotAvisaProgFerias);
      else if (t == typeid(TnMoxNotChecagemContExp))
        c.SetHabilitado(FNotVencContratExp);
      else if (t == typeid(TnMoxNotChecagemEfetExp))
        c.SetHabilitado(FNotHistEfetivacao);
      else if (t == typeid(TnMoxNotChecagemCNH))
        c.SetHabilitado(FNotVencCNH);
      else if (t == typeid(TnMoxNotChecagemExameMedico))
        c.SetHabilitado(FNotVencExameMed);
      else if (t == typeid(TnMoxNotChecagemRetornoTrab))
        c.SetHabilitado(FNotVencExameMed && FNotExameRetTrabalho);
      else if (t == typeid(TnMoxNotChecagemMudancaFunc))
        c.SetHabilitado(FNotVencExameMed && FNotExameMudFuncao);
      else if (t == typeid(TnMoxNotChecagemDoc))
        c.SetHabilitado(FNotFaltaDoc);
      else if (t == typeid(TnMoxNotChecagemDocDepend))
        c.SetHabilitado(FNotFaltaDocDepend);
      else if (t == typeid(TnMoxNotChecagemRetAfast))
        c.SetHabilitado(FNotRetAfast);
      else if (t == typeid(TnMoxNotChecagemDebitoFolha))
        c.SetHabilitado(FNotDebitoFolha);
      else if (t == typeid(TnMoxNotChecagemSeguroVida))
        c.SetHabilitado(FNotVencSegVida);
      else if (t == typeid(TnMoxNotChecagemAvisoPrevio))
        c.SetHabilitado(FNotAvisoPrevio);
      else if (t == typeid(TnMoxNotChecagemDataSindicatoCateg))
        c.SetHabilitado(FNotDataSindicatoCateg);
    } else if (rescisao) {
      if (t == typeid(TnMoxNotChecagemEstab))
        c.SetHabilitado(FNoteEstab);
      else if (t == typeid(TnMoxNotChecagem30AntDataBase))
        c.SetHabilitado(FNot30AntDataBase);
      else if (t == typeid(TnMoxNotChecagemAvPrevioProp))
        c.SetHabilitado(FNotAvPrevProp);
      else if (t == typeid(TnMoxNotChecagemPerConflit))
        c.SetHabilitado(FNotPerConflit);
    }
  }
}

// Orders the rows in place by company, check title and employee or CodigoSind. The number of rows
// does not change, so the keys held for finding duplicates remain valid.
void TnMoxGerenteNotificacao::Ordenar() {
  struct Chave {
    std::string empresa, titulo, codigo;
  };
  auto chave = [](const pl::TnNotNotificacao& n) {
    Chave k;
    // Numbers become text, so company 10 is placed before company 9. A part that a row lacks stays
    // empty and sorts first.
    if (const auto* e = dynamic_cast<const pl::TnNotNotificacaoEmp*>(&n))
      k.empresa = std::to_string(e->CodigoEmpresa);
    if (n.Checagem != nullptr) k.titulo = n.Checagem->GetTitulo();
    if (const auto* f = dynamic_cast<const TnMoxNotNotificacaoFunc*>(&n))
      k.codigo = std::to_string(f->CodigoFuncContr);
    else if (const auto* s = dynamic_cast<const TnMoxNotNotificacaoDataSindicatoCateg*>(&n))
      k.codigo = std::to_string(s->CodigoSind);
    return k;
  };
  auto& itens = GetNotificacoes().Itens();
  // The stable sort keeps rows with equal keys, such as several of one check for one employee, in
  // the order they were added.
  std::stable_sort(itens.begin(), itens.end(), [&](const auto& a, const auto& b) {
    const Chave x = chave(*a), y = chave(*b);
    // A non-zero result decides at once; the next part is compared only on a tie.
    if (int r = CompararTexto(x.empresa, y.empresa)) return r < 0;
    if (int r = CompararTexto(x.titulo, y.titulo)) return r < 0;
    return CompararTexto(x.codigo, y.codigo) < 0;
  });
}

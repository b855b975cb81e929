#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Dicionario.h"
#include "staffdesk/recordsheets/FichaRegistroInterno.h"

using namespace pl;
using ficha::TnCampoFicha;

namespace ficha {

std::span<const TnCampoFicha> Layout(std::string_view ds) {
  if (auto l = LayoutFuncionarios(ds); !l.empty()) return l;
  if (auto l = LayoutLocais(ds); !l.empty()) return l;
  if (auto l = LayoutHistoricos(ds); !l.empty()) return l;
  if (auto l = LayoutEventos(ds); !l.empty()) return l;
  return {};
}

void Definir(TnClientDataSet& ds) {
  ds.Close();
  ds.FieldDefs().Clear();
  const auto campos = Layout(ds.Name());
  for (const TnCampoFicha& c : campos) ds.AddField(c.Nome, c.Tipo, c.Tamanho, c.Obrigatorio);
  ds.CreateDataSet();
  for (const TnCampoFicha& c : campos) {
    TField* f = ds.FieldByName(c.Nome);
    if (*c.Rotulo) f->DisplayLabel = c.Rotulo;
    f->Visible = !c.Oculto;
  }
}

void Preparar(TnClientDataSet& ds) {
  if (ds.Active())
    ds.EmptyDataSet();
  else
    Definir(ds);
}

std::string OpcaoTexto(std::string_view opcoes, std::string_view valor) {
  std::size_t i = 0;
  while (i < opcoes.size()) {
    std::size_t fim = opcoes.find(';', i);
    if (fim == std::string_view::npos) fim = opcoes.size();
    const std::string_view item = opcoes.substr(i, fim - i);
    const std::size_t igual = item.find('=');
    if (igual != std::string_view::npos && item.substr(0, igual) == valor)
      return std::string(item.substr(igual + 1));
    i = fim + 1;
  }
  return {};
}

namespace {

std::string MesmoContrato(std::string_view a) {
  return std::string(a) + ".CODIGOEMPRESA = FC.CODIGOEMPRESA AND " + std::string(a) +
         ".CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR";
}

std::string RegraR1(std::string_view data, std::string_view depois) {
  const std::string d(data);
  return MesmoContrato("FL") +
         " AND FL.TIPOTRANSF = 1 AND (FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE " +
         MesmoContrato("FLA") + " AND FLA.TIPOTRANSF = 1 AND FLA.DATATRANSF <= " + d +
         ") OR FL.DATATRANSF = (SELECT MIN(FLB.DATATRANSF) FROM FUNCLOCAL FLB WHERE " + MesmoContrato("FLB") +
         " AND FLB.TIPOTRANSF = 1 AND FLB.DATATRANSF " + std::string(depois) + " " + d + "))";
}

}  // namespace

std::string RegraLocalR1(std::string_view data) { return RegraR1(data, ">"); }
std::string RegraLocalR1s(std::string_view data) { return RegraR1(data, ">="); }
std::string RegraLocalR2() {
  return MesmoContrato("FL") + " AND FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE " +
         MesmoContrato("FLA") + ")";
}
std::string RegraLocalR3() {
  return MesmoContrato("FL") +
         " AND FL.TIPOTRANSF = 1 AND FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE " +
         MesmoContrato("FLA") + " AND FLA.TIPOTRANSF = 1)";
}
std::string RegraLocalR4() { return MesmoContrato("FL"); }

void SetarCampoCopia(TField& d, const TField& o) {
  const TFieldType t = d.DataType();
  if (o.IsNull()) {
    d.Clear();
  } else if (IsTextFieldType(t) && t != ftBlob && t != ftGraphic) {
    d.SetAsString(o.AsString());
  } else if (IsIntegerFieldType(t)) {
    const std::int64_t v = o.AsLargeInt();
    if (v >= 1)
      d.SetAsLargeInt(v);
    else
      d.Clear();
  } else if (IsFloatFieldType(t)) {
    d.SetAsFloat(o.AsFloat());
  } else if (IsDateFieldType(t)) {
    const TDateTime v = o.AsDateTime();
    if (v > 0)
      d.SetAsDateTime(v);
    else
      d.Clear();
  } else {
    d.SetValue(o.AsVariant());
  }
}

void SetarCampoPrincipal(TField& d, const TField& o) {
  const TFieldType t = d.DataType();
  if (o.IsNull()) {
    d.Clear();
  } else if (IsTextFieldType(t) && t != ftBlob && t != ftGraphic) {
    d.SetAsString(o.AsString());
  } else if (IsIntegerFieldType(t)) {
    if (IsTextFieldType(o.DataType())) {
      // A number kept as text (a house number): digits only, else empty.
      const std::string s = Trim(o.AsString());
      bool digitos = !s.empty() && s.size() < 19;
      for (char ch : s) digitos = digitos && ch >= '0' && ch <= '9';
      if (digitos)
        d.SetAsLargeInt(std::stoll(s));
      else
        d.Clear();
    } else {
      d.SetAsLargeInt(o.AsLargeInt());
    }
  } else if (IsFloatFieldType(t)) {
    d.SetAsFloat(o.AsFloat());
  } else if (IsDateFieldType(t)) {
    if (Trim(o.AsString()).empty())
      d.Clear();
    else
      d.SetAsDateTime(o.AsDateTime());
  } else {
    d.SetValue(o.AsVariant());
  }
}

}  // namespace ficha

// The keys a copy step has appended, by dataset.
struct TnMoxFichaRegistroBase::Chaves {
  const TnClientDataSet* ds = nullptr;
  std::vector<const TField*> campos;
  std::unordered_set<std::string> vistas;
  // The FDados fields of the key, looked up once per copy.
  const TnClientDataSet* fonte = nullptr;
  std::vector<const TField*> origem;
  // The fields CopiarCamposIguais copies, looked up once per copy.
  const TnClientDataSet* fonteIguais = nullptr;
  std::vector<std::pair<TField*, const TField*>> iguais;
  std::string chave;  // reused key text
};

// ---- the set of histories -----------------------------------------------------------------

TnHistoricos TnHistoricos::Todos() {
  TnHistoricos r;
  for (int h = hiSalario; h <= hiCTPSDigital; ++h) r.Incluir(static_cast<TnHistorico>(h));
  return r;
}

// ---- life ---------------------------------------------------------------------------------

TnMoxFichaRegistroBase::TnMoxFichaRegistroBase() = default;
TnMoxFichaRegistroBase::~TnMoxFichaRegistroBase() = default;

void TnMoxFichaRegistroBase::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  PrepararDataSets();
}

void TnMoxFichaRegistroBase::DataModuleDestroy() {
  TnDMDovodOroza::DataModuleDestroy();
  FDados.reset();
}

void TnMoxFichaRegistroBase::Executar() {
  TnDMDovodOroza::Executar();
  FHoraCent = PegarValorExternalVar("gHoraCent");
  ImprimeOBS = true;
}

// ---- filters ------------------------------------------------------------------------------

namespace {
std::string Coluna(std::string_view alias, const char* coluna) { return std::string(alias) + "." + coluna; }
}  // namespace

std::string TnMoxFichaRegistroBase::FiltroCodigoEmpresa(std::string_view alias, bool comAnd) {
  return FilterInterval(Coluna(alias, "CODIGOEMPRESA"), CodigoEmpresa, tiNumeric, 0, comAnd);
}
std::string TnMoxFichaRegistroBase::FiltroCodigoEstab(std::string_view alias, bool comAnd) {
  return FilterInterval(Coluna(alias, "CODIGOESTAB"), CodigoEstab, tiNumeric, 0, comAnd);
}
std::string TnMoxFichaRegistroBase::FiltroClassifOrgan(std::string_view alias, bool comAnd) {
  return FilterInterval(Coluna(alias, "CLASSIFORGAN"), ClassifOrgan, tiString, 0, comAnd);
}
std::string TnMoxFichaRegistroBase::FiltroCodigoFuncContr(std::string_view alias, bool comAnd) {
  return FilterInterval(Coluna(alias, "CODIGOFUNCCONTR"), CodigoFuncContr, tiNumeric, 0, comAnd);
}
std::string TnMoxFichaRegistroBase::FiltroCodigoSind(std::string_view alias, bool comAnd) {
  return FilterInterval(Coluna(alias, "CODIGOSIND"), CodigoSind, tiNumeric, 0, comAnd);
}
std::string TnMoxFichaRegistroBase::FiltroCodigoTipoContr(std::string_view alias, bool comAnd) {
  return FilterInterval(Coluna(alias, "CODIGOTIPOCONTR"), CodigoTipoContr, tiNumeric, 0, comAnd);
}
std::string TnMoxFichaRegistroBase::FiltroCodigoGrupoProc(std::string_view alias, bool comAnd) {
  const std::string grupos =
      FilterInterval(Coluna(alias, "CODIGOGRUPOPROC"), CodigoGrupoProc, tiNumeric, 0, false);
  if (grupos.empty()) return {};
  return std::string(comAnd ? " AND " : "") + "FC.CODIGOEMPRESA IN (SELECT " +
         Coluna(alias, "CODIGOEMPRESAPROC") + " FROM GRUPOEMPRESA " + std::string(alias) + " WHERE " +
         grupos + ")";
}
std::string TnMoxFichaRegistroBase::FiltroParentesco(std::string_view alias, bool comAnd) {
  // The kinship is a number in the table ("01" is 1): compared as numbers, so
  // that every database takes it; no kinship chosen, every dependant.
  if (Trim(Parentesco).empty()) return {};
  return FilterInterval(Coluna(alias, "PARENTESCO"), Parentesco, tiNumeric, 0, comAnd);
}

std::string TnMoxFichaRegistroBase::MontarCondicoes() {
  std::string c;
  c += FiltroCodigoEmpresa("FC", !c.empty());
  c += FiltroCodigoFuncContr("FC", !c.empty());
  c += FiltroCodigoEstab("FL", !c.empty());
  c += FiltroClassifOrgan("FL", !c.empty());
  c += FiltroCodigoSind("FST", !c.empty());
  c += FiltroCodigoTipoContr("FC", !c.empty());
  c += FiltroCodigoGrupoProc("GP", !c.empty());
  return c;
}

namespace {

std::string Compor(std::string_view sql, const std::string& condicoes, bool sindicato) {
  std::string filtro;
  if (!condicoes.empty()) filtro = " WHERE " + condicoes;
  if (sindicato)
    filtro =
        " JOIN FUNCSINDICATO FST ON FST.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FST.CODIGOFUNCCONTR = "
        "FC.CODIGOFUNCCONTR AND FST.DATAINICIAL = (SELECT MAX(FSX.DATAINICIAL) FROM FUNCSINDICATO FSX WHERE "
        "FSX.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FSX.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
        "FSX.DATAINICIAL <= FL.DATATRANSF)" +
        filtro;
  return StringReplace(sql, "%0:s", filtro);
}

}  // namespace

std::string TnMoxFichaRegistroBase::MontarSQL(std::string_view sql) {
  return Compor(sql, MontarCondicoes(), !CodigoSind.empty());
}

std::string TnMoxFichaRegistroBase::MontarSQLDependentes(std::string_view sql) {
  std::string c = MontarCondicoes();
  if (SepararPorLocal()) c += FiltroParentesco("D", !c.empty());
  return Compor(sql, c, !CodigoSind.empty());
}

std::uint8_t TnMoxFichaRegistroBase::PegarSistemaAnuidade() {
  const std::string codigo = Trim(CodigoEmpresa);
  bool numero = !codigo.empty() && codigo.size() < 10;
  for (char ch : codigo) numero = numero && ch >= '0' && ch <= '9';
  // The company is one code; anything else has no configuration row.
  if (!numero) return 3;
  const Variant v = nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "SISTEMAANUIDADE",
                                                    "CODIGOEMPRESA = " + ValorParaSQL(std::stoi(codigo)));
  return static_cast<std::uint8_t>(VarToIntDef(v, 3));
}

// ---- datasets -----------------------------------------------------------------------------

void TnMoxFichaRegistroBase::PrepararDataSets() {
  auto preparar = [](TnClientDataSet& ds, std::string_view chave) {
    ficha::Definir(ds);
    if (!chave.empty()) ds.SetIndexFieldNames(chave);
    ds.EmptyDataSet();
  };
  preparar(cdsFuncionarios, "");
  preparar(cdsFuncSalario, SepararPorLocal()
                               ? "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf;SEQ"
                               : "CodigoEmpresa;CodigoFuncContr;DataInicial;SEQ;CodigoEstab;DataTransf");
  preparar(cdsFuncAfastamento, "CodigoEmpresa;CodigoFuncContr;DataAfast;CodigoEstab;DataTransf");
  preparar(cdsFuncFerias, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsValoresSindicais, "CodigoEmpresa;CodigoFuncContr;Compet;CodigoEstab;DataTransf");
  preparar(cdsFuncCargos, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsFuncEscalas, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEscala;CodigoEstab;DataTransf");
  preparar(
      cdsFuncCargaHoraria,
      "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEscala;DiaOrdem;Seq;Entrada;CodigoEstab;DataTransf");
  preparar(cdsFuncLocais, "DataTransf");
  preparar(cdsFuncLocaisAnterior, "CodigoEmpresa;CodigoFuncContr;CodigoEstab;DataTransf");
  preparar(cdsFuncEstabilidade, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsFuncDependente, "CodigoEmpresa;CodigoEstab;CodigoFuncContr;CodigoDepend");
  preparar(cdsFuncAdicional, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsFuncAnotacao, "CodigoEmpresa;CodigoFuncContr;DataAnot;Seq;CodigoEstab;DataTransf");
  preparar(cdsFuncExameMedico, "CodigoEmpresa;CodigoFuncContr;DataExame;CodigoEstab;DataTransf");
  preparar(cdsFuncComplementar, "");
  preparar(cdsFuncProfessor,
           "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoProfTipoAula;CodigoEstab;DataTransf");
  preparar(cdsFuncAnuidade, "CodigoEmpresa;CodigoFuncContr;InicioAnuidade;CodigoEstab;DataTransf");
  preparar(cdsFuncHistAnuidade, "");
  preparar(cdsFuncLocalCtb, "CodigoEmpresa;CodigoFuncContr;DataOpcao;CodigoEstab;DataTransf");
  preparar(cdsFuncSeguro, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsFuncSeguroProporcional, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsFuncSindicato, "CodigoEmpresa;CodigoFuncContr;DataInicial;CodigoEstab;DataTransf");
  preparar(cdsFuncRescisao, "CodigoEmpresa;CodigoFuncContr;DataResc;CodigoEstab;DataTransf");
  preparar(cdsFuncPessoaFoto, "CodigoEmpresa;CodigoFuncContr");
  preparar(cdsFuncCTPS, "CodigoEmpresa;CodigoFuncContr;DataInicial");
}

void TnMoxFichaRegistroBase::TraduzirCodigos(TnClientDataSet& ds) {
  const auto layout = ficha::Layout(ds.Name());
  struct Traducao {
    TField* campo;
    std::string opcoes;
  };
  std::vector<Traducao> campos;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TField* f = ds.Fields(i);
    if (f->DataType() != ftString) continue;
    std::string opcoes;
    for (const TnCampoFicha& c : layout)
      if (SameText(c.Nome, f->FieldName())) opcoes = c.Opcoes;
    if (opcoes.empty()) continue;
    campos.push_back({f, std::move(opcoes)});
  }
  if (campos.empty()) return;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    for (const Traducao& t : campos) {
      if (t.campo->IsNull()) continue;
      const std::string texto = ficha::OpcaoTexto(t.opcoes, t.campo->AsString());
      if (!Trim(texto).empty()) t.campo->SetAsString(texto);
    }
    ds.Post();
  }
  ds.First();
}

void TnMoxFichaRegistroBase::CopiarRegistros(TnClientDataSet& origem, TnClientDataSet& destino) {
  destino.EmptyDataSet();
  std::vector<std::pair<TField*, const TField*>> pares;
  for (int i = 0; i < destino.FieldCount(); ++i) {
    TField* d = destino.Fields(i);
    pares.emplace_back(d, origem.FieldByName(d->FieldName()));
  }
  {
    ficha::TnSemIndice semIndice(destino);
    // From the first row, unless the source already stands at its end.
    if (!origem.Eof()) origem.First();
    for (; !origem.Eof(); origem.Next()) {
      destino.Append();
      for (auto& [d, o] : pares) ficha::SetarCampoCopia(*d, *o);
      destino.Post();
    }
  }
  destino.First();
}

bool TnMoxFichaRegistroBase::DataValida(TDateTime d) { return std::floor(d) > 0; }

std::pair<std::string, int> TnMoxFichaRegistroBase::NomeDiaSemana(int diaSemana) {
  switch (diaSemana) {
    case 1:
      return {"Domingo", 7};
    case 2:
      return {"Segunda-Feira", 1};
    case 3:
      return {"Terça-Feira", 2};
    case 4:
      return {"Quarta-Feira", 3};
    case 5:
      return {"Quinta-Feira", 4};
    case 6:
      return {"Sexta-Feira", 5};
    case 7:
      return {"Sábado", 6};
    default:
      return {"", 0};
  }
}

std::string TnMoxFichaRegistroBase::TextoHora(const Variant& minutos) const {
  if (minutos.IsNull() || minutos.IsEmpty()) return {};
  const long long m = std::llround(minutos.AsFloat());
  const long long abs = m < 0 ? -m : m;
  // "[-]H,CC" (hundredths of an hour) or "[-]HH:MM"; written by hand, as it
  // runs for every row of the working-time histories.
  const bool centesimal = FHoraCent == "1";
  std::string r;
  if (m < 0) r += '-';
  const long long horas = abs / 60;
  const long long resto = centesimal ? (abs % 60) * 100 / 60 : abs % 60;
  if (!centesimal && horas < 10) r += '0';
  r += std::to_string(horas);
  r += centesimal ? ',' : ':';
  r += static_cast<char>('0' + resto / 10);
  r += static_cast<char>('0' + resto % 10);
  return r;
}

// ---- shared loader steps ------------------------------------------------------------------

void TnMoxFichaRegistroBase::AbrirDados(std::string_view sql) {
  FChaves.reset();
  FDados.reset();
  FDados = ExecutarSQL(sql);
}

namespace {

// One key value as the dataset's field compares it: text fields as text
// (after its length, so that no two keys run together), the others as the
// bytes of their number (every NaN of a sign alike); null apart.
void AcrescentarChave(std::string& chave, const TField& campo, const Variant& v) {
  if (v.IsNull() || v.IsEmpty()) {
    chave += "\x01N";
  } else if (IsTextFieldType(campo.DataType())) {
    const std::string s = v.AsString();
    const std::uint32_t n = static_cast<std::uint32_t>(s.size());
    chave += "\x01S";
    chave.append(reinterpret_cast<const char*>(&n), sizeof n);
    chave += s;
  } else {
    double d = v.AsFloat();
    if (std::isnan(d)) d = std::copysign(std::numeric_limits<double>::quiet_NaN(), d);
    char b[sizeof d];
    std::memcpy(b, &d, sizeof d);
    chave += "\x01D";
    chave.append(b, sizeof b);
  }
}

}  // namespace

bool TnMoxFichaRegistroBase::ChaveNova(TnClientDataSet& ds, const std::vector<const char*>& campos,
                                       const std::vector<Variant>& valores) {
  // A copy starts from the rows the dataset holds.
  if (!FChaves || FChaves->ds != &ds) {
    FChaves = std::make_unique<Chaves>();
    FChaves->ds = &ds;
    for (const char* n : campos) FChaves->campos.push_back(ds.FieldByName(n));
    // At most one key per source row and per row already held.
    FChaves->vistas.reserve(ds.RecordCount() + (FDados ? FDados->RecordCount() : 0));
    if (!ds.IsEmpty()) {
      for (ds.First(); !ds.Eof(); ds.Next()) RegistrarChave(ds);
      ds.Last();
    }
  }
  std::string& k = FChaves->chave;
  k.clear();
  for (std::size_t i = 0; i < FChaves->campos.size(); ++i)
    AcrescentarChave(k, *FChaves->campos[i], valores[i]);
  return FChaves->vistas.count(k) == 0;
}

void TnMoxFichaRegistroBase::RegistrarChave(TnClientDataSet& ds) {
  if (!FChaves || FChaves->ds != &ds) return;
  std::string k;
  for (const TField* c : FChaves->campos) AcrescentarChave(k, *c, c->AsVariant());
  FChaves->vistas.insert(std::move(k));
}

bool TnMoxFichaRegistroBase::ChaveNova(TnClientDataSet& ds, std::initializer_list<const char*> chaveHistorico,
                                       std::initializer_list<const char*> chaveLocal) {
  const auto& nomes = SepararPorLocal() ? chaveLocal : chaveHistorico;
  // The FDados fields of the key are the same on every row of a copy.
  std::vector<const TField*>* origem = nullptr;
  if (FChaves && FChaves->ds == &ds && FChaves->fonte == FDados.get() && FChaves->origem.size() == nomes.size())
    origem = &FChaves->origem;
  std::vector<const TField*> lidos;
  if (!origem) {
    for (const char* n : nomes) lidos.push_back(FDados->FieldByName(n));
    origem = &lidos;
  }
  std::vector<const char*> campos(nomes.begin(), nomes.end());
  std::vector<Variant> valores;
  valores.reserve(nomes.size());
  for (const TField* f : *origem) valores.push_back(f->AsVariant());
  const bool nova = ChaveNova(ds, campos, valores);
  if (origem == &lidos) {
    FChaves->fonte = FDados.get();
    FChaves->origem = std::move(lidos);
  }
  return nova;
}

void TnMoxFichaRegistroBase::LimparChaves() { FChaves.reset(); }

void TnMoxFichaRegistroBase::CopiarCamposIguais(TnClientDataSet& ds) {
  // The pairs of fields are the same on every row of a copy.
  if (FChaves && FChaves->ds == &ds && FChaves->fonteIguais == FDados.get()) {
    for (auto& [d, o] : FChaves->iguais) d->SetValue(o->AsVariant());
    return;
  }
  std::vector<std::pair<TField*, const TField*>> pares;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TField* d = ds.Fields(i);
    if (const TField* o = FDados->FindField(d->FieldName())) pares.emplace_back(d, o);
  }
  for (auto& [d, o] : pares) d->SetValue(o->AsVariant());
  if (FChaves && FChaves->ds == &ds) {
    FChaves->fonteIguais = FDados.get();
    FChaves->iguais = std::move(pares);
  }
}

// ---- the shared load-and-copy shape ------------------------------------------------------------

void TnMoxFichaRegistroBase::CarregarHistorico(TnHistorico historico, TnClientDataSet& ds, const std::string& sql,
                                               const std::function<void()>& copiar, bool prepararDepois) {
  if (!Historicos.Contem(historico)) return;
  if (!prepararDepois) ficha::Preparar(ds);
  AbrirDados(sql);
  try {
    if (prepararDepois) ficha::Preparar(ds);
    copiar();
  } catch (...) {
    FDados.reset();
    throw;
  }
  FDados.reset();
}

void TnMoxFichaRegistroBase::CopiarNovos(TnClientDataSet& ds, std::initializer_list<const char*> chaveHistorico,
                                         std::initializer_list<const char*> chaveLocal, const TnPreencher& preencher,
                                         bool traduzir) {
  LimparChaves();
  {
    ficha::TnSemIndice semIndice(ds);
    TnClientDataSet& o = *FDados;
    for (o.First(); !o.Eof(); o.Next()) {
      if (!ChaveNova(ds, chaveHistorico, chaveLocal)) continue;
      ds.Append();
      if (preencher)
        preencher(o, ds);
      else
        CopiarCamposIguais(ds);
      ds.Post();
      RegistrarChave(ds);
    }
  }
  if (traduzir) TraduzirCodigos(ds);
}

std::vector<int> TnMoxFichaRegistroBase::TiposGRCS() const {
  std::vector<int> tipos;
  const std::string texto = Trim(TipoGRCS);
  if (texto.empty()) return tipos;
  std::size_t i = 0;
  while (i <= texto.size()) {
    std::size_t fim = texto.find(';', i);
    if (fim == std::string::npos) fim = texto.size();
    const std::string parte = Trim(texto.substr(i, fim - i));
    const bool digito = parte.size() == 1 && parte[0] >= '1' && parte[0] <= '5';
    if (!digito)
      throw Exception("Tipo de contribuição sindical inválido: \"" + texto +
                      "\". Informe os tipos de 1 a 5 separados por \";\".");
    tipos.push_back(parte[0] - '0');
    i = fim + 1;
  }
  return tipos;
}

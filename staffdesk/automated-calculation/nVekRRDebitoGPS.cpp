#include "staffdesk/automated-calculation/nVekRRDebitoGPS.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

namespace {

using pl::TnAlinhamentoPdf;
using pl::TnColunaPdf;
using pl::TnDocumentoPdf;

constexpr float kMargem = 28;
constexpr float kFonte = 7;
constexpr TnAlinhamentoPdf kEsq = TnAlinhamentoPdf::Esquerda;
constexpr TnAlinhamentoPdf kDir = TnAlinhamentoPdf::Direita;

// Type, payment code, due date, then the seven amounts (the debit's total last).
const std::vector<TnColunaPdf> kColunas = {
    {"Tipo GPS", 38, kEsq},     {"Cód. Pgto", 38, kEsq},    {"Vencimento", 48, kEsq},  {"Segurados", 58, kDir},
    {"Empresa", 58, kDir},      {"Terceiros", 58, kDir},    {"Dedução", 55, kDir},     {"Comp. M. Obra", 60, kDir},
    {"Compensação", 60, kDir},  {"Total", 66, kDir}};
constexpr std::size_t kPrimeiroValor = 3;
const char* const kValores[] = {"VALORSEGURADO", "VALOREMPRESA",          "VALORTERCEIRO",
                                "VALORDEDUCAO",  "VALORCOMPENSACAOMOBRA", "VALORCOMPENSACAO"};
constexpr std::size_t kQtdValores = std::size(kValores);
constexpr std::size_t kQtdSomas = kQtdValores + 1;  // with the total

double Valor(const pl::TField& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

std::string Inscricao(const std::string& s) {
  const std::string d = pl::LimparStrToInteger(s);
  if (d.size() == 14) return "CNPJ: " + pl::FormatarInscrFederal(1, d);
  if (d.size() == 11) return "CPF: " + pl::FormatarInscrFederal(0, d);
  return d.empty() ? std::string() : "Inscrição: " + pl::Trim(s);
}

class TImpressorDebitoGPS {
 public:
  TImpressorDebitoGPS(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) : doc_(doc), d_(d) {}

  void Imprimir() {
    const pl::TnClientDataSet& origem = d_.DataSetExigido(kDataSetDebitoGPS);
    // Every field is checked before anything is drawn.
    for (const char* c : kCamposDebitoGPS) CampoExigido(d_, kDataSetDebitoGPS, origem, c);
    cursor_ = pl::CloneCDS(const_cast<pl::TnClientDataSet&>(origem), true);
    pl::TnClientDataSet& ds = *cursor_;
    if (ds.IsEmpty())
      throw pl::EnRelatorioVazio("Relatório " + d_.Nome + ": nenhum débito de GPS para imprimir.");
    competencia_ = CompetenciaDosParametros();
    std::string empresa, estab;
    std::vector<double> somaEstab(kQtdSomas, 0), somaEmpresa(kQtdSomas, 0);
    int debitos = 0;
    bool primeiro = true;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const std::string e = pl::Trim(ds.FieldByName("CODIGOEMPRESA")->AsString());
      const std::string s = pl::Trim(ds.FieldByName("CODIGOESTAB")->AsString());
      if (primeiro || e != empresa) {
        if (!primeiro) {
          Somas("Total do estabelecimento", somaEstab);
          FimEmpresa(somaEmpresa, debitos);
        }
        empresa = e;
        estab.clear();
        empresaTexto_ = e + " - " + pl::Trim(ds.FieldByName("NOMEEMPRESA")->AsString());
        if (competencia_.empty() && !ds.FieldByName("DATALCTOCTR")->IsNull())
          competenciaLinha_ = pl::FormatarCompetenciaPdf(ds.FieldByName("DATALCTOCTR")->AsDateTime());
        NovaPagina();
        std::fill(somaEmpresa.begin(), somaEmpresa.end(), 0);
        debitos = 0;
        primeiro = true;
      }
      if (primeiro || s != estab) {
        if (!primeiro) Somas("Total do estabelecimento", somaEstab);
        estab = s;
        std::fill(somaEstab.begin(), somaEstab.end(), 0);
        estabTexto_ = s + " - " + pl::Trim(ds.FieldByName("NOMEESTAB")->AsString());
        estabInscricao_ = Inscricao(ds.FieldByName("INSCRFEDERAL")->AsString());
        Espaco(4 * (kFonte + 3) + 20, false);
        if (y_ > kMargem + 60) y_ += 6;
        Estabelecimento(false);
      }
      primeiro = false;
      Espaco(kFonte + 3, true);
      std::vector<std::string> c(kColunas.size());
      c[0] = pl::Trim(ds.FieldByName("TIPOGPS")->AsString());
      c[1] = pl::Trim(ds.FieldByName("CODIGOIMPOSTO")->AsString());
      const pl::TField& venc = *ds.FieldByName("DATAVENCIMENTO");
      c[2] = venc.IsNull() ? std::string() : pl::FormatarDataPdf(venc.AsDateTime());
      double v[kQtdValores];
      for (std::size_t i = 0; i < kQtdValores; ++i) {
        const pl::TField& f = *ds.FieldByName(kValores[i]);
        v[i] = Valor(f);
        c[kPrimeiroValor + i] = f.IsNull() ? std::string() : pl::FormatarValorPdf(v[i]);
        somaEstab[i] += v[i];
        somaEmpresa[i] += v[i];
      }
      const double total = TotalDebitoGPS(v[0], v[1], v[2], v[3], v[4], v[5]);
      c[kPrimeiroValor + kQtdValores] = pl::FormatarValorPdf(total);
      somaEstab[kQtdValores] += total;
      somaEmpresa[kQtdValores] += total;
      y_ = doc_.LinhaTabela(kMargem, y_, kColunas, c, {kFonte, false});
      ++debitos;
    }
    Somas("Total do estabelecimento", somaEstab);
    FimEmpresa(somaEmpresa, debitos);
  }

 private:
  std::string CompetenciaDosParametros() const {
    for (const char* p : {"pCompet", "pCompetencia", "Compet", "Competencia"}) {
      const std::string v = pl::Trim(d_.Parametro(p));
      pl::TDateTime dt = 0;
      if (!v.empty() && pl::TryStrToDateTime(v, dt)) return pl::FormatarCompetenciaPdf(dt);
    }
    return {};
  }

  float Largura() const { return doc_.Largura() - 2 * kMargem; }
  float Fundo() const { return doc_.Altura() - kMargem; }

  void NovaPagina() {
    doc_.NovaPagina(false);
    float y = kMargem + 10;
    doc_.Texto(kMargem, y, "Empresa: " + empresaTexto_, {9, true}, kEsq, Largura() - 90);
    doc_.NumeroPagina(kMargem, y, {8, false}, kDir, Largura());
    y += 16;
    doc_.Texto(kMargem, y, "Débitos de GPS", {12, true}, kEsq, Largura());
    const std::string compet = competencia_.empty() ? competenciaLinha_ : competencia_;
    if (!compet.empty()) doc_.Texto(kMargem, y, "Competência: " + compet, {9, true}, kDir, Largura());
    y += 6;
    doc_.Linha(kMargem, y, kMargem + Largura(), y, 0.8f);
    y_ = y + 8;
  }

  void Estabelecimento(bool continuacao) {
    doc_.Texto(kMargem, y_ + 9, "Estabelecimento " + estabTexto_ + (continuacao ? " (continuação)" : ""), {9, true},
               kEsq, Largura() - 150);
    if (!estabInscricao_.empty()) doc_.Texto(kMargem, y_ + 9, estabInscricao_, {8, false}, kDir, Largura());
    y_ += 13;
    y_ = doc_.TitulosTabela(kMargem, y_, kColunas, {kFonte, true});
  }

  // Room for `altura` more points; else a new page (with the
  // establishment's heading again when its lines go on).
  void Espaco(float altura, bool continuaEstab) {
    if (y_ + altura <= Fundo()) return;
    NovaPagina();
    if (continuaEstab) Estabelecimento(true);
  }

  void Somas(const std::string& rotulo, const std::vector<double>& somas) {
    Espaco(kFonte + 6, true);
    doc_.Linha(kMargem, y_, kMargem + Largura(), y_, 0.3f);
    float larguraRotulo = 0;
    for (std::size_t i = 0; i < kPrimeiroValor; ++i) larguraRotulo += kColunas[i].Largura;
    doc_.Texto(kMargem + 1.5f, y_ + kFonte + 0.5f, rotulo, {kFonte, true}, kEsq, larguraRotulo - 3);
    std::vector<std::string> c(kColunas.size());
    for (std::size_t i = 0; i < kQtdSomas; ++i) c[kPrimeiroValor + i] = pl::FormatarValorPdf(somas[i]);
    y_ = doc_.LinhaTabela(kMargem, y_ + 0.5f, kColunas, c, {kFonte, true}) + 2;
  }

  void FimEmpresa(const std::vector<double>& somas, int debitos) {
    Espaco(2 * (kFonte + 6) + 6, false);
    y_ += 4;
    Somas("Total da empresa", somas);
    doc_.Texto(kMargem, y_ + kFonte + 2, "Débitos: " + pl::IntToStr(debitos), {kFonte, false});
    y_ += kFonte + 6;
  }

  TnDocumentoPdf& doc_;
  const pl::TnDadosRelatorio& d_;
  std::unique_ptr<pl::TnClientDataSet> cursor_;
  std::string competencia_, competenciaLinha_, empresaTexto_, estabTexto_, estabInscricao_;
  float y_ = 0;
};

// The company's debits of the month, for a report run by name.
std::unique_ptr<pl::TnClientDataSet> LerDebitos(const pl::TnDadosRelatorio& d) {
  const std::string prefixo = "Relatório " + d.Nome + ": ";
  int empresa = 0;
  bool temEmpresa = false;
  for (const char* p : {"pCodigoEmpresa", "pEmpresaAtiva", "gCodigoEmpresaAtiva"}) {
    const std::string v = pl::Trim(d.Parametro(p));
    if (v.empty()) continue;
    if (!pl::TryStrToInt(v, empresa)) throw pl::Exception(prefixo + "a empresa \"" + v + "\" não é um código.");
    temEmpresa = true;
    break;
  }
  if (!temEmpresa) throw pl::Exception(prefixo + "falta a empresa (pCodigoEmpresa).");
  pl::TDateTime compet = 0;
  bool temCompet = false;
  for (const char* p : {"pCompet", "pCompetencia"}) {
    const std::string v = pl::Trim(d.Parametro(p));
    if (v.empty()) continue;
    if (!pl::TryStrToDateTime(v, compet)) throw pl::Exception(prefixo + "a competência \"" + v + "\" não é uma data.");
    temCompet = true;
    break;
  }
  if (!temCompet) {
    const std::string v = pl::Trim(d.Parametro("pCodigoPerCalculo"));
    int periodo = 0;
    if (v.empty() || !pl::TryStrToInt(v, periodo))
      throw pl::Exception(prefixo + "falta a competência (pCompet) ou o período de cálculo (pCodigoPerCalculo).");
    auto r = pl::ExecutarSQL("SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                             pl::VarArrayOf({pl::Variant(empresa), pl::Variant(periodo)}));
    if (r->Eof())
      throw pl::Exception(prefixo + "o período de cálculo " + v + " da empresa " + pl::IntToStr(empresa) +
                          " não existe.");
    compet = r->Fields(0)->AsDateTime();
  }
  const pl::TDateTime inicio = pl::StartOfTheMonth(compet);
  const pl::TDateTime fim = pl::StartOfTheMonth(pl::EndOfTheMonth(compet) + 1);
  return pl::ExecutarSQL(
      "SELECT D.CODIGOEMPRESA, E.NOMEEMPRESA, D.CODIGOESTAB, ES.NOMEESTAB, ES.INSCRFEDERAL, D.DATALCTOCTR, D.TIPOGPS, "
      "D.CODIGOIMPOSTO, D.DATAVENCIMENTO, D.VALORSEGURADO, D.VALOREMPRESA, D.VALORTERCEIRO, D.VALORDEDUCAO, "
      "D.VALORCOMPENSACAOMOBRA, D.VALORCOMPENSACAO FROM DEBITOGPS D "
      "JOIN EMPRESA E ON E.CODIGOEMPRESA = D.CODIGOEMPRESA "
      "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = D.CODIGOEMPRESA AND ES.CODIGOESTAB = D.CODIGOESTAB "
      "WHERE D.CODIGOEMPRESA = :E AND D.DATALCTOCTR >= :I AND D.DATALCTOCTR < :F "
      "ORDER BY D.CODIGOESTAB, D.TIPOGPS, D.CODIGOIMPOSTO, D.CHAVEDEBITOGPS",
      pl::VarArrayOf({pl::Variant(empresa), pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}));
}

// The report's form, registered while the module is loaded.
struct TRegistroDebitoGPS {
  TRegistroDebitoGPS() {
    pl::RegistrarFormularioRelatorio(kRelatorioDebitoGPS, [](TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) {
      if (d.DataSet(kDataSetDebitoGPS) != nullptr) {
        ImprimirDebitoGPS(doc, d);
        return;
      }
      std::unique_ptr<pl::TnClientDataSet> debitos = LerDebitos(d);
      pl::TnDadosRelatorio comDados = d;
      comDados.DataSets.emplace_back(kDataSetDebitoGPS, debitos.get());
      ImprimirDebitoGPS(doc, comDados);
    });
  }
  ~TRegistroDebitoGPS() { pl::RemoverFormularioRelatorio(kRelatorioDebitoGPS); }
} registro;

}  // namespace

double TotalDebitoGPS(double segurado, double empresa, double terceiro, double deducao, double compensacaoMObra,
                      double compensacao) {
  return segurado + empresa + terceiro - deducao - compensacaoMObra - compensacao;
}

void ImprimirDebitoGPS(TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados) {
  TImpressorDebitoGPS(doc, dados).Imprimir();
}

}  // namespace staffdesk

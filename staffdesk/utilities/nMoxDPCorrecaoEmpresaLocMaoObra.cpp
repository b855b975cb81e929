// "Correção da Rais para Empresas com Locação em Outras Empresa": the RAIS
// employee records (RAISREG2) of one company and base year rewritten as a
// chain per contract: a month paid in two or more establishments is split
// among them in proportion to the pay, each record after the first starts
// the day after the previous one ended with admission type 4, and every
// record but the contract's last ends with termination cause 31. The old
// rows are replaced in one transaction.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

const char* const kMeses[] = {"REMUNJAN", "REMUNFEV", "REMUNMAR", "REMUNABR", "REMUNMAI", "REMUNJUN",
                              "REMUNJUL", "REMUNAGO", "REMUNSET", "REMUNOUT", "REMUNNOV", "REMUNDEZ"};
const char* const kRescisao[] = {"AVISOINDEN",         "FERIASINDEN",        "VALORHORAEXTINDEN",
                                 "MESESHORAEXTINDEN",  "VALORACRESDATABASE", "MESESACRESDATABASE",
                                 "VALOROUTROACRES",    "MESESOUTROACRES",    "VALORMULTAFGTS"};
const char* const kSindicais[] = {"INSCRFEDCONTRSIND",  "VALORCONTRSIND",    "INSCRFEDTAXAASSIST", "VALORTAXAASSIST",
                                  "INSCRFEDCUSTCONFED", "VALORCUSTCONFED",   "INSCRFEDMENSSIND1",  "VALORMENSSIND1",
                                  "INSCRFEDMENSSIND2",  "VALORMENSSIND2"};
const char* const kAfastamentos[][3] = {{"PRIMAFAST", "INICPRIMAFAST", "FIMPRIMAFAST"},
                                        {"SEGAFAST", "INICSEGAFAST", "FIMSEGAFAST"},
                                        {"TERCAFAST", "INICTERCAFAST", "FIMTERCAFAST"}};

// One RAISREG2 row as values by column.
struct TRegistro {
  std::vector<pl::Variant> Valores;
};

}  // namespace

class TnMoxDPCorrecaoEmpresaLocMaoObra : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void Executar() override {
    TnDMDovodOroza::Executar();
    FAnoBase = AnoBase(pl::Trim(Param("pAno")));
    FCodigoEmpresa = Item("pCodigoEmpresa").GetAsInteger();
    auto progresso = pl::CriarProgresso();
    progresso->MostrarSimples();
    progresso->SetTextoParcial("Carregando dados.");
    CarregarRais();
    progresso->SetTextoParcial("Processando dados.");
    progresso->SetTextoParcial("Processando Rais.");
    ProcessarRais();
    progresso->SetTextoParcial("Gravando Rais.");
    GravarRais();
  }

 private:
  // The year typed, or the year of a date typed.
  static int AnoBase(const std::string& texto) {
    pl::TDateTime d = 0;
    if (texto.find('/') != std::string::npos && pl::TryStrToDateTime(texto, d)) return pl::YearOf(d);
    return pl::StrToInt(texto);
  }
  int Col(const char* nome) const {
    auto it = FColunas.find(nome);
    if (it == FColunas.end()) throw pl::Exception(std::string("RAISREG2 sem a coluna ") + nome);
    return it->second;
  }
  pl::Variant& V(TRegistro& r, const char* nome) const { return r.Valores[Col(nome)]; }
  const pl::Variant& V(const TRegistro& r, const char* nome) const { return r.Valores[Col(nome)]; }
  double Num(const TRegistro& r, const char* nome) const {
    const pl::Variant& v = V(r, nome);
    return v.IsClear() ? 0.0 : v.AsFloat();
  }
  pl::TDateTime Dt(const TRegistro& r, const char* nome) const {
    const pl::Variant& v = V(r, nome);
    return v.IsClear() ? 0.0 : pl::DateOf(v.AsDateTime());
  }
  double Pago(const TRegistro& r, int mes) const { return Num(r, kMeses[mes - 1]); }

  void CarregarRais() {
    auto ds = pl::ExecutarSQL(
        "SELECT R.*, FC.DATAADM AS DATAADMCONTRATO, FC.DATADEM AS DATADEMCONTRATO FROM RAISREG2 R JOIN FUNCCONTRATO "
        "FC ON FC.CODIGOEMPRESA = R.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR WHERE R.CODIGOEMPRESA = "
        ":PCODIGOEMPRESA AND R.ANOBASE = :PANOBASE",
        pl::VarArrayOf({FCodigoEmpresa, FAnoBase}));
    FNomes.clear();
    FColunas.clear();
    const int n = ds->FieldCount() - 2;
    for (int i = 0; i < n; ++i) {
      FNomes.push_back(ds->Fields(i)->FieldName());
      FColunas[FNomes.back()] = i;
    }
    FContratos.clear();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TRegistro r;
      for (int i = 0; i < n; ++i) r.Valores.push_back(ds->Fields(i)->AsVariant());
      TContrato& c = FContratos[ds->FieldByName("CODIGOFUNCCONTR")->AsInteger()];
      const pl::TField* adm = ds->FieldByName("DATAADMCONTRATO");
      const pl::TField* dem = ds->FieldByName("DATADEMCONTRATO");
      c.Adm = adm->IsNull() ? 0.0 : pl::DateOf(adm->AsDateTime());
      c.Dem = dem->IsNull() ? 0.0 : pl::DateOf(dem->AsDateTime());
      c.Linhas.push_back(std::move(r));
    }
    // A contract's rows in the order of their first month with pay, then prefix and sequence.
    for (auto& [codigo, c] : FContratos) {
      auto ordem = [&](const TRegistro& r) {
        for (int m = 1; m <= 12; ++m)
          if (Pago(r, m) > 0) return m;
        return 0;
      };
      std::stable_sort(c.Linhas.begin(), c.Linhas.end(), [&](const TRegistro& a, const TRegistro& b) {
        const int oa = ordem(a), ob = ordem(b);
        if (oa != ob) return oa < ob;
        const std::string pa = V(a, "PREFIXOESTAB").AsString(), pb = V(b, "PREFIXOESTAB").AsString();
        if (pa != pb) return pa < pb;
        return V(a, "SEQ").AsInteger() < V(b, "SEQ").AsInteger();
      });
      for (int m = 1; m <= 12; ++m)
        for (const TRegistro& r : c.Linhas)
          if (Pago(r, m) > 0) {
            c.Total[m] += Pago(r, m);
            ++c.Quantos[m];
          }
    }
  }

  struct TContrato {
    pl::TDateTime Adm = 0, Dem = 0;
    std::vector<TRegistro> Linhas;
    double Total[13] = {};
    int Quantos[13] = {};
  };

  bool NoMes(pl::TDateTime d, int mes) const {
    return d > 0 && pl::YearOf(d) == FAnoBase && pl::MonthOf(d) == mes;
  }
  int DiasTrabalhadosMes(const TContrato& c, int mes) const {
    const int dias = pl::DayOf(pl::EndOfTheMonth(pl::EncodeDate(FAnoBase, mes, 1)));
    const bool adm = NoMes(c.Adm, mes), dem = NoMes(c.Dem, mes);
    if (adm && dem) return pl::DayOf(c.Dem) - pl::DayOf(c.Adm) + 1;
    if (adm) return dias - pl::DayOf(c.Adm) + 1;
    if (dem) return pl::DayOf(c.Dem);
    return dias;
  }

  // Leaves that share no day with the record's period are dropped.
  void FiltrarAfastamentos(TRegistro& r, pl::TDateTime inicio, pl::TDateTime fim) const {
    int removidos = 0;
    for (const auto& a : kAfastamentos) {
      const pl::TDateTime de = Dt(r, a[1]), ate = Dt(r, a[2]);
      const bool sobrepoe = (de >= inicio && de <= fim) || (ate >= inicio && ate <= fim) ||
                            (inicio >= de && inicio <= ate) || (fim >= de && fim <= ate);
      if (!sobrepoe) {
        V(r, a[0]) = pl::Variant(0);
        V(r, a[1]) = pl::Variant::Null();
        V(r, a[2]) = pl::Variant::Null();
        ++removidos;
      }
    }
    if (removidos == 3) V(r, "DIASAFAST") = pl::Variant(0);
  }
  void SemContribuicoes(TRegistro& r) const {
    for (const char* s : kSindicais) V(r, s) = pl::Variant(0);
    V(r, "SINDICALIZADO") = pl::Variant(2);
  }

  void ProcessarRais() {
    FNovos.clear();
    for (auto& [codigo, c] : FContratos) {
      const int prefixos = static_cast<int>(c.Linhas.size());
      double totais[9] = {};
      std::vector<int> sequencias(prefixos, 0);
      bool dividido = false;
      const int ultimoMes = (c.Dem == 0 || pl::YearOf(c.Dem) > FAnoBase) ? 12 : pl::MonthOf(c.Dem);
      pl::TDateTime inicio = Dt(c.Linhas.front(), "DATAADMTRANSF");
      pl::Variant tipoAdm = V(c.Linhas.front(), "TIPOADMRAIS");
      int mes = 0;
      while (mes < ultimoMes) {
        ++mes;
        int diasAteAqui = 0;
        for (int g = 1; g <= prefixos; ++g) {
          const TRegistro& linha = c.Linhas[g - 1];
          TRegistro r = linha;
          for (int m = 1; m < mes; ++m) V(r, kMeses[m - 1]) = pl::Variant(0);
          int ultimoPago = 1, divisao = 0;
          for (int l = mes; l <= ultimoMes; ++l) {
            if (Pago(linha, l) > 0) {
              ultimoPago = l;
              mes = l;
              if (c.Quantos[l] > 1) {
                divisao = l;
                break;
              }
            }
          }
          if (divisao > 0) {
            dividido = true;
            const int l = divisao;
            if (Num(r, "MESADTO13") != l) {
              V(r, "MESADTO13") = pl::Variant(0);
              V(r, "ADTO13") = pl::Variant(0);
            }
            if (Num(r, "MESPARCELAFINAL13") != l) {
              V(r, "MESPARCELAFINAL13") = pl::Variant(0);
              V(r, "PARCFINAL13") = pl::Variant(0);
            }
            const int v = DiasTrabalhadosMes(c, l);
            // pay over the month's pay per day, a half to the even neighbour
            // (multiplied first: 1500 of 3000 in 31 days is 15.5 exactly)
            const int dias = static_cast<int>(std::nearbyint(Pago(linha, l) * v / c.Total[l]));
            diasAteAqui += dias;
            const int extensao = g < c.Quantos[l] ? diasAteAqui : v;
            const pl::TDateTime base = std::max(c.Adm, pl::EncodeDate(FAnoBase, l, 1));
            const pl::TDateTime fim = base + extensao - 1;
            V(r, "TIPOADMRAIS") = tipoAdm;
            V(r, "DATAADMTRANSF") = pl::Variant::FromDate(inicio);
            if (sequencias[g - 1] == 0)
              for (int i = 0; i < 9; ++i) totais[i] += Num(linha, kRescisao[i]);
            const int seq = ++sequencias[g - 1];
            if (NoMes(c.Dem, l) && g == prefixos) {
              V(r, "CODIGODESLIG") = pl::Variant(11);
              V(r, "DATADESLIG") = pl::Variant::FromDate(c.Dem);
              for (int i = 0; i < 9; ++i) V(r, kRescisao[i]) = pl::Variant(totais[i]);
            } else {
              if (l < ultimoMes || g < prefixos || NoMes(c.Dem, l)) {
                V(r, "CODIGODESLIG") = pl::Variant(31);
                V(r, "DATADESLIG") = pl::Variant::FromDate(fim);
              } else {
                V(r, "CODIGODESLIG") = pl::Variant(0);
                V(r, "DATADESLIG") = pl::Variant::Null();
              }
              for (const char* t : kRescisao) V(r, t) = pl::Variant(0);
            }
            for (int m = l + 1; m <= ultimoMes; ++m) V(r, kMeses[m - 1]) = pl::Variant(0);
            V(r, "SEQ") = pl::Variant(seq);
            if (seq > 1) SemContribuicoes(r);
            FiltrarAfastamentos(r, inicio, fim);
            FNovos.push_back(std::move(r));
            inicio = fim + 1;
            tipoAdm = pl::Variant(4);
          } else if (!dividido) {
            V(r, "SEQ") = pl::Variant(++sequencias[g - 1]);
            const pl::TDateTime fim = pl::DateOf(pl::EndOfTheMonth(pl::EncodeDate(FAnoBase, ultimoPago, 1)));
            V(r, "TIPOADMRAIS") = tipoAdm;
            V(r, "DATAADMTRANSF") = pl::Variant::FromDate(inicio);
            tipoAdm = pl::Variant(4);
            if (g < prefixos) {
              V(r, "CODIGODESLIG") = pl::Variant(31);
              V(r, "DATADESLIG") = pl::Variant::FromDate(fim);
            }
            inicio = fim + 1;
            mes = g == prefixos ? 12 : 1;
            FNovos.push_back(std::move(r));
          } else {
            // After the contract's first split, months this row shares with
            // no other row go as a record of their own in the chain.
            bool temPagamento = false;
            for (int m = 1; m <= 12; ++m) temPagamento = temPagamento || Pago(r, m) > 0;
            if (!temPagamento) continue;
            const pl::TDateTime fim = pl::DateOf(pl::EndOfTheMonth(pl::EncodeDate(FAnoBase, ultimoPago, 1)));
            bool restaAlgo = false;
            for (int h = 1; h <= prefixos; ++h)
              for (int m = std::max(mes, 1); m <= ultimoMes; ++m)
                if (h != g && m > ultimoPago && Pago(c.Linhas[h - 1], m) > 0) restaAlgo = true;
            for (int m = ultimoPago + 1; m <= 12; ++m)
              if (Pago(linha, m) > 0) restaAlgo = true;
            const int seq = ++sequencias[g - 1];
            if (sequencias[g - 1] == 1)
              for (int i = 0; i < 9; ++i) totais[i] += Num(linha, kRescisao[i]);
            V(r, "SEQ") = pl::Variant(seq);
            V(r, "TIPOADMRAIS") = tipoAdm;
            V(r, "DATAADMTRANSF") = pl::Variant::FromDate(inicio);
            if (restaAlgo) {
              V(r, "CODIGODESLIG") = pl::Variant(31);
              V(r, "DATADESLIG") = pl::Variant::FromDate(fim);
              for (const char* t : kRescisao) V(r, t) = pl::Variant(0);
            }
            if (seq > 1) SemContribuicoes(r);
            FiltrarAfastamentos(r, inicio, fim);
            FNovos.push_back(std::move(r));
            inicio = fim + 1;
            tipoAdm = pl::Variant(4);
          }
        }
      }
    }
  }

  void GravarRais() {
    std::string colunas, parametros;
    for (std::size_t i = 0; i < FNomes.size(); ++i) {
      colunas += (i ? ", " : "") + FNomes[i];
      parametros += (i ? ", :P" : ":P") + std::to_string(i);
    }
    std::vector<std::vector<pl::Variant>> linhas;
    for (const TRegistro& r : FNovos) linhas.push_back(r.Valores);
    pl::TTransacao t;
    pl::ExecutarSQLDireto("DELETE FROM RAISREG2 WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND ANOBASE = :PANOBASE",
                          pl::VarArrayOf({FCodigoEmpresa, FAnoBase}));
    if (!linhas.empty())
      pl::ExecutarSQLLote("INSERT INTO RAISREG2 (" + colunas + ") VALUES (" + parametros + ")", linhas);
    t.Commit();
  }

  static const pl::ParamItemDef Form[];
  int FAnoBase = 0, FCodigoEmpresa = 0;
  std::vector<std::string> FNomes;
  std::map<std::string, int> FColunas;
  std::map<int, TContrato> FContratos;
  std::vector<TRegistro> FNovos;
};

const pl::ParamItemDef TnMoxDPCorrecaoEmpresaLocMaoObra::Form[] = {
    {.Alias = "pAno", .Caption = "Ano Base", .Dicionario = "DicAno", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Código Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoEmpresaLocMaoObra::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoEmpresaLocMaoObra);

/*
 * Writes the RAIS records held in memory to the database, one establishment at a time. Gravar
 * replaces the establishment row first, then turns the employee records marked as generated into
 * parameter lists and sends them in one bulk. The delete, insert and lookup datasets are created
 * at first use and kept in the object, so later rows only refill their parameters. A failure is
 * thrown again with the establishment named, and the contract too when filling an employee's
 * parameters failed. The two counters grow as statements succeed and are not taken back by a
 * rollback.
 */
#include "staffdesk/declarations/rais/RaisGravacao.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "wagebase/rais-caged/Dadosrais.h"

namespace staffdesk {

namespace {

// Joined to "Remun" and "HorasTrab" to form parameter names such as RemunJan and HorasTrabDez. The
// order must stay January to December, because the same index reads Remun[m] and HorasTrab[m].
const char* const kMeses[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

void Int(pl::TParams& p, const char* nome, std::int64_t v) { p.ParamByName(nome).SetAsLargeInt(v); }
void Txt(pl::TParams& p, const char* nome, std::string_view v) { p.ParamByName(nome).SetAsString(v); }
void Flt(pl::TParams& p, const char* nome, double v) { p.ParamByName(nome).SetAsFloat(v); }
// Rounds to cents before storing, so 10.126 goes in as 10.13; Flt passes its value on as it is.
void Val(pl::TParams& p, const char* nome, double v) { p.ParamByName(nome).SetAsFloat(pl::RoundValor(v, 2)); }
// A date column: null when the record has none (zero or less).
void Dt(pl::TParams& p, const char* nome, pl::TDateTime v) {
  // Clear is needed and not just a skipped assignment: the parameter list is reused, and a skipped
  // one would keep the date of the record before.
  if (v > 0)
    p.ParamByName(nome).SetAsDate(v);
  else
    p.ParamByName(nome).Clear();
}
// A date column the record always carries.
void DtSempre(pl::TParams& p, const char* nome, pl::TDateTime v) {
  // Differs from Dt for negative values: they are stored as dates here, and only exactly zero
  // becomes null.
  if (v != 0)
    p.ParamByName(nome).SetAsDate(v);
  else
    p.ParamByName(nome).Clear();
}

}  // namespace

// The registration is printed as a number, so leading zeros are not shown: 01234567000195 appears
// as 1234567000195.
std::string DescreverEstabelecimentoRais(int empresa, std::int64_t inscricao, const std::string& prefixo) {
  return "Empresa " + std::to_string(empresa) + ", estabelecimento " + std::to_string(inscricao) + "/" + prefixo;
}

TnRaisGravacao::TnRaisGravacao(int anoBase) : anoBase_(anoBase) {}
// Defined here because the header only forward-declares the dataset classes, and the unique_ptr
// members need the complete types to delete them.
TnRaisGravacao::~TnRaisGravacao() = default;

// The counters add up over several calls on the same object.
void TnRaisGravacao::Gravar(const TRais& rais, bool comEmpregados) {
  for (int i = 0; i < rais.TotalReg1(); ++i) {
    const TReg1& e = rais.GetReg1(i);
    // Must come before the employees: replacing the establishment takes its earlier employee rows
    // along, so rows inserted ahead of it would be lost. This also happens when comEmpregados is
    // false, and then no new employee rows follow.
    GravarEstabelecimento(e);
    if (!comEmpregados) continue;
    // The employee rows of an establishment go as one prepared bulk.
    std::vector<pl::TParams> linhas;
    linhas.reserve(static_cast<std::size_t>(e.TotalReg2()));
    for (int j = 0; j < e.TotalReg2(); ++j) {
      const TReg2& f = e.GetReg2(j);
      // push_back stores a copy of the list, which is needed because ParametrosEmpregado returns a
      // reference to one shared list that the next call overwrites.
      if (f.Valido) linhas.push_back(ParametrosEmpregado(e, f));
    }
    if (linhas.empty()) continue;
    // The pointers are taken once linhas is complete. Adding to linhas after this point could move
    // its elements and leave the pointers dangling.
    std::vector<const pl::TParams*> ponteiros;
    ponteiros.reserve(linhas.size());
    for (const pl::TParams& l : linhas) ponteiros.push_back(&l);
    // The rows go together, so a refusal here can name the establishment but not the contract.
    try {
      pl::ExecutarSQLLote("RaisReg2Ins", ponteiros);
    } catch (const std::exception& x) {
      throw pl::Exception("RAIS não gravada: " +
                          DescreverEstabelecimentoRais(e.CodigoEmpresa, e.InscrEstab, e.PrefixoEstab) +
                          ", empregados: " + x.what());
    }
    // Counted after the bulk has passed, so a refused one adds nothing.
    empregados_ += static_cast<int>(linhas.size());
  }
}

// Gives 0 when the company has no establishment 1, when the column holds no digits, or when the
// digits do not fit 64 bits. "12.345.678/0001-95" gives 12345678000195.
std::int64_t TnRaisGravacao::InscricaoCentral(int empresa) {
  const pl::Variant v = pl::VarArrayOf({empresa});
  const char* sql = "SELECT E.INSCRFEDERAL FROM ESTAB E WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOESTAB = 1";
  // The first call opens the query; later calls run the same one again with the new company
  // number.
  if (!curInscricao_)
    curInscricao_ = pl::ExecutarSQL(sql, v);
  else
    pl::RefreshSQL(*curInscricao_, v);
  curInscricao_->First();
  if (curInscricao_->Eof()) return 0;
  const std::string digitos = pl::LimparStrToInteger(curInscricao_->Fields(0)->AsString());
  std::int64_t n = 0;
  if (digitos.empty() || !pl::TryStrToInt64(digitos, n)) return 0;
  return n;
}

// The old row is found by base year, company, registration and prefix. A later record with the
// same four values therefore replaces an earlier one, even within one run.
void TnRaisGravacao::GravarEstabelecimento(const TReg1& r) {
  const std::string prefixo = r.PrefixoEstab;
  const std::string onde = DescreverEstabelecimentoRais(r.CodigoEmpresa, r.InscrEstab, prefixo);
  try {
    // Deleting first lets the insert below work the same way for a new establishment and for one
    // stored before; with no earlier row the delete simply finds nothing.
    if (!delReg1_)
      delReg1_ = std::make_unique<pl::TnDMClientDataSet>(
          "DELETE FROM RAISREG1 WHERE ANOBASE = :ANOBASE AND CODIGOEMPRESA = :CODIGOEMPRESA"
          " AND INSCRESTAB = :INSCRESTAB AND PREFIXOESTAB = :PREFIXOESTAB");
    pl::TParams& d = delReg1_->Params();
    d.ParamByName("ANOBASE").SetAsInteger(anoBase_);
    d.ParamByName("CODIGOEMPRESA").SetAsInteger(r.CodigoEmpresa);
    d.ParamByName("INSCRESTAB").SetAsLargeInt(r.InscrEstab);
    d.ParamByName("PREFIXOESTAB").SetAsString(prefixo);
    delReg1_->Execute();

    if (!insReg1_) insReg1_ = std::make_unique<pl::TnDMClientDataSet>("RaisReg1Ins");
    pl::TParams& p = insReg1_->Params();
    Int(p, "AnoBase", anoBase_);
    Int(p, "InscrEstab", r.InscrEstab);
    // Keeps the last 14 characters, while the texts below are cut at the end and keep their
    // beginning.
    Txt(p, "InscrCaepf", pl::RightStr(r.InscrCaepf, 14));
    Txt(p, "PrefixoEstab", prefixo);
    Txt(p, "NomeEstab", pl::LeftStr(r.NomeEstab, 52));
    Txt(p, "EnderEstab", pl::LeftStr(r.EnderEstab, 40));
    Int(p, "NumeroEnder", r.NumeroEnder);
    Txt(p, "ComplEnder", pl::LeftStr(r.ComplEnder, 21));
    // A district that is empty or only blanks is stored as CENTRO; any other text keeps its own
    // blanks and is cut to 19 characters.
    const std::string bairro = pl::Trim(r.Bairro).empty() ? std::string("CENTRO") : r.Bairro;
    Txt(p, "Bairro", pl::LeftStr(bairro, 19));
    Int(p, "Cep", r.Cep);
    Int(p, "CodigoMunicRais", r.CodigoMunicRais);
    Txt(p, "NomeMunic", pl::LeftStr(r.NomeMunic, 30));
    Txt(p, "SiglaEstado", r.SiglaEstado);
    Int(p, "DDDFone", r.DDDFone);
    Int(p, "NumeroFone", r.NumeroFone);
    Txt(p, "EMail", pl::LeftStr(r.EMail, 45));
    Int(p, "AtivFederal", r.AtivFederal);
    Int(p, "NaturJuridica", r.NaturJuridica);
    Int(p, "Propriet", r.Propriet);
    Int(p, "MesDataBase", r.MesDataBase);
    Int(p, "TipoInscr", r.TipoInscr);
    Int(p, "CEIVincCNPJ", r.CEIVincCNPJ);
    Int(p, "PorteEmp", r.PorteEmp);
    Int(p, "OptanteSimples", r.OptanteSimples);
    Int(p, "ParticPAT", r.ParticPAT);
    Int(p, "PorcServProp", r.PorcServProp);
    Int(p, "PorcAdmCozinha", r.PorcAdmCozinha);
    Int(p, "PorcRefConv", r.PorcRefConv);
    Int(p, "PorcRefTransp", r.PorcRefTransp);
    Int(p, "PorcCestaAlim", r.PorcCestaAlim);
    Int(p, "PorcAlimConv", r.PorcAlimConv);
    Int(p, "EncerAtiv", r.EncerAtiv);
    Dt(p, "DataEncer", r.DataEncer);
    Int(p, "CodigoEmpresa", r.CodigoEmpresa);
    Int(p, "InscrFedMensSind", r.InscrFedMensSind);
    Flt(p, "ValorMensSind", r.ValorMensSind);
    Int(p, "InscrFedContrSind", r.InscrFedContrSind);
    Flt(p, "ValorContrSind", r.ValorContrSind);
    Int(p, "InscrFedTaxaAssist", r.InscrFedTaxaAssist);
    Flt(p, "ValorTaxaAssist", r.ValorTaxaAssist);
    Int(p, "InscrFedCustConfed", r.InscrFedCustConfed);
    Flt(p, "ValorCustConfed", r.ValorCustConfed);
    // The lookup is made only when the flag is 1; otherwise 0 is stored. It runs inside the try,
    // so a failing query is also reported with the establishment.
    Int(p, "InscrFedCentralRecolhSind", r.CentralRecolhSind == 1 ? InscricaoCentral(r.CodigoEmpresa) : 0);
    Int(p, "Sindicalizada", r.Sindicalizada);
    Int(p, "CentralRecolhSind", r.CentralRecolhSind);
    // Since the row is deleted and inserted anew, an establishment that was already delivered goes
    // back to undelivered.
    Txt(p, "Entregue", "0");
    Txt(p, "TipoControlePonto", r.TipoControlePonto);
    insReg1_->Execute();
    ++estabs_;
  } catch (const std::exception& e) {
    throw pl::Exception("RAIS não gravada: " + onde + ": " + e.what());
  }
}

// Fills the list without executing it; Gravar sends it later. Each call sets all the parameters,
// with null for missing dates, so nothing of the previous employee remains. A new column must
// likewise be set on every call, not only when it has a value.
const pl::TParams& TnRaisGravacao::ParametrosEmpregado(const TReg1& estab, const TReg2& r) {
  try {
    if (!insReg2_) insReg2_ = std::make_unique<pl::TnDMClientDataSet>("RaisReg2Ins");
    pl::TParams& p = insReg2_->Params();
    Int(p, "AnoBase", anoBase_);
    Int(p, "InscrEstab", estab.InscrEstab);
    Txt(p, "PrefixoEstab", estab.PrefixoEstab);
    // Rounded before the cast because a cast to integer drops the fraction: 12345678899.9999 would
    // otherwise lose one. CPFEmpreg below is treated the same way.
    Int(p, "PisPasep", static_cast<std::int64_t>(pl::RoundValor(r.PisPasep, 0)));
    Txt(p, "NomeEmpreg", pl::LeftStr(r.NomeEmpreg, 52));
    DtSempre(p, "DataNasc", r.DataNasc);
    Int(p, "Nacionalidade", r.Nacionalidade);
    Int(p, "AnoChegada", r.AnoChegada);
    Int(p, "GrauInstr", r.GrauInstr);
    Int(p, "CPFEmpreg", static_cast<std::int64_t>(pl::RoundValor(r.CPFEmpreg, 0)));
    Txt(p, "CTPSNumeroSerie", r.CTPSNumeroSerie);
    DtSempre(p, "DataAdmTransf", r.DataAdmTransf);
    Int(p, "TipoAdmRais", r.TipoAdmRais);
    Val(p, "SalarioContr", r.SalarioContr);
    Int(p, "TipoSalarioContr", r.TipoSalarioContr);
    Int(p, "HorasSem", r.HorasSem);
    Txt(p, "CBO", r.CBO);
    Txt(p, "TipoVinculo", r.TipoVinculo);
    Int(p, "CodigoDeslig", r.CodigoDeslig);
    Dt(p, "DataDeslig", r.DataDeslig);
    for (int m = 0; m < 12; ++m) Val(p, ("Remun" + std::string(kMeses[m])).c_str(), r.Remun[m]);
    Val(p, "Adto13", r.Adto13);
    Int(p, "MesAdto13", r.MesAdto13);
    Val(p, "ParcFinal13", r.ParcFinal13);
    Int(p, "MesParcelaFinal13", r.MesParcelaFinal13);
    Int(p, "RacaCor", r.RacaCor);
    Int(p, "DefFisica", r.DefFisica);
    Int(p, "Alvara", r.Alvara);
    Val(p, "AvisoInden", r.AvisoInden);
    Int(p, "Sexo", r.Sexo);
    Int(p, "PrimAfast", r.PrimAfast);
    Dt(p, "InicPrimAfast", r.InicPrimAfast);
    Dt(p, "FimPrimAfast", r.FimPrimAfast);
    Int(p, "SegAfast", r.SegAfast);
    Dt(p, "InicSegAfast", r.InicSegAfast);
    Dt(p, "FimSegAfast", r.FimSegAfast);
    Int(p, "TercAfast", r.TercAfast);
    Dt(p, "InicTercAfast", r.InicTercAfast);
    Dt(p, "FimTercAfast", r.FimTercAfast);
    Int(p, "DiasAfast", r.DiasAfast);
    Val(p, "SalarioMinimo", r.SalarioMinimo);
    // Company, registration and prefix come from the establishment, not from the employee record,
    // so the row carries the same key as its RAISREG1 row.
    Int(p, "CodigoEmpresa", estab.CodigoEmpresa);
    Int(p, "CodigoFuncContr", r.CodigoFuncContr);
    Int(p, "Seq", r.Seq);
    Val(p, "FeriasInden", r.FeriasInden);
    Val(p, "ValorHoraExtInden", r.ValorHoraExtInden);
    Int(p, "MesesHoraExtInden", r.MesesHoraExtInden);
    Val(p, "ValorAcresDataBase", r.ValorAcresDataBase);
    Int(p, "MesesAcresDataBase", r.MesesAcresDataBase);
    Val(p, "ValorOutroAcres", r.ValorOutroAcres);
    Int(p, "MesesOutroAcres", r.MesesOutroAcres);
    Val(p, "ValorMultaFGTS", r.ValorMultaFGTS);
    Int(p, "InscrFedMensSind1", r.InscrFedMensSind1);
    Val(p, "ValorMensSind1", r.ValorMensSind1);
    Int(p, "InscrFedMensSind2", r.InscrFedMensSind2);
    Val(p, "ValorMensSind2", r.ValorMensSind2);
    Int(p, "InscrFedContrSind", r.InscrFedContrSind);
    Val(p, "ValorContrSind", r.ValorContrSind);
    Int(p, "InscrFedTaxaAssist", r.InscrFedTaxaAssist);
    Val(p, "ValorTaxaAssist", r.ValorTaxaAssist);
    Int(p, "InscrFedCustConfed", r.InscrFedCustConfed);
    Val(p, "ValorCustConfed", r.ValorCustConfed);
    Int(p, "CodigoMunicTrab", r.CodigoMunicTrab);
    // Hours of a month without remuneration are not declared.
    for (int m = 0; m < 12; ++m)
      Int(p, ("HorasTrab" + std::string(kMeses[m])).c_str(),
          pl::RoundValor(r.Remun[m], 2) == 0 ? 0 : r.HorasTrab[m]);
    Int(p, "Sindicalizado", r.Sindicalizado);
    Txt(p, "TrabalhoParcial", r.TrabalhoParcial);
    Txt(p, "TeleTrabalho", r.TeleTrabalho);
    Txt(p, "TrabalhoIntermitente", r.TrabalhoIntermitente);
    Txt(p, "VinculoAprendizGravida", r.VinculoAprendizGravida);
    Txt(p, "MatriculaeSocial", r.MatriculaeSocial);
    Int(p, "CategeSocial", r.CategeSocial);
    return p;
  } catch (const std::exception& e) {
    // Raised while the single record is at hand, so the message can name the contract, which the
    // bulk in Gravar cannot.
    throw pl::Exception("RAIS não gravada: " +
                        DescreverEstabelecimentoRais(estab.CodigoEmpresa, estab.InscrEstab, estab.PrefixoEstab) +
                        ", contrato " + std::to_string(r.CodigoFuncContr) + ": " + e.what());
  }
}

}  // namespace staffdesk

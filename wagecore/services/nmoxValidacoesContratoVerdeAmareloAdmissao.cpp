// Admission checks of the Verde Amarelo modality: the person's other
// contracts, by CPF, for the registration of a new contract.
#include <functional>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/services/nMoxSqlVerdeAmarelo.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

namespace {

const char* const kQuebra = "\r\n";
const char* const kPergunta = "Deseja realmente continuar a inclusão na Modalidade Verde Amarelo?";

void ExigirCPF(const std::string& cpf) {
  if (pl::Trim(cpf).empty()) throw pl::Exception("Não foi informado um CPF para efetuar a validação. Verifique!");
}

// Runs a check's query with the automatic SQL conversion off, restoring it
// whatever happens.
void Percorrer(const std::string& sql, const pl::Variant& valores,
               const std::function<bool(const pl::TnClientDataSet&)>& linha, int opcao = -1) {
  const bool converte = pl::PodeOnSQLConverte();
  pl::SetPodeOnSQLConverte(false);
  try {
    auto ds = pl::ExecutarSQL(sql, valores, true, false, opcao);
    for (ds->First(); !ds->Eof(); ds->Next())
      if (!linha(*ds)) break;
  } catch (...) {
    pl::SetPodeOnSQLConverte(converte);
    throw;
  }
  pl::SetPodeOnSQLConverte(converte);
}

int Int(const pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsInteger(); }
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}
bool Vazio(const pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->IsNull(); }

// The last day of the row's experience contract.
pl::TDateTime FimExperiencia(const pl::TnClientDataSet& ds) {
  return Data(ds, "DATAADM") + Int(ds, "DIACONTREXP") + Int(ds, "DIAPRORROGCONTREXP") - 1;
}

std::string SemUltimaVirgula(std::string s) {
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, ", ") == 0) s.resize(s.size() - 2);
  return s;
}

std::string EmpresaAtiva(const pl::TnClientDataSet& ds) {
  return std::string("Atenção").append(kQuebra).append("Este CPF encontra-se Ativo na Empresa.: ") +
         std::to_string(Int(ds, "CODIGOEMPRESA")) + " - " + ds.FieldByName("NOMEEMPRESA")->AsString() + kQuebra;
}

bool RespondeuNao(const std::string& texto) {
  return pl::nMessageDlg(texto, pl::mtConfirmation, {"Sim", "Não"}, 0) == 1;
}

}  // namespace

std::string TnValidacoesContratoVerdeAmarelo::PossuiCPFEmNaoEmpregados() const {
  ExigirCPF(CPFFunc);
  std::string r;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelectNaoEmpregados(CPFFunc), pl::Variant(), [&](const pl::TnClientDataSet& ds) {
    const pl::TDateTime dem = Data(ds, "DATADEM");
    if (Vazio(ds, "DATADEM") || (dem >= FDataAdmissao && Int(ds, "CODIGOEMPRESA") != CodigoEmpresa))
      r += std::to_string(Int(ds, "CATEGESOCIAL")) + ", ";
    return true;
  });
  return SemUltimaVirgula(r);
}

std::string TnValidacoesContratoVerdeAmarelo::ExisteCPFPrimeiroEmpregoComContratoMigrado() const {
  ExigirCPF(CPFFunc);
  std::string r;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelectContratoMigrado(CPFFunc), pl::Variant(),
            [&](const pl::TnClientDataSet& ds) {
              if (Int(ds, "CATEGESOCIAL") != 101 || !Vazio(ds, "DATADEM")) return true;
              if (FDataAdmissao > Data(ds, "DATAADM") || FDataAdmissao >= FimExperiencia(ds))
                r += std::to_string(Int(ds, "CATEGESOCIAL")) + ", ";
              return true;
            });
  return SemUltimaVirgula(r);
}

bool TnValidacoesContratoVerdeAmarelo::EhCPFValidoParaCategoria() const {
  ExigirCPF(CPFFunc);
  bool r = true;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelecatCPFValidoParaCategoria(CPFFunc, CodigoFuncContr), pl::Variant(),
            [&](const pl::TnClientDataSet& ds) {
              if (FDataAdmissao > FimExperiencia(ds) || !Vazio(ds, "DATADEM")) r = false;
              return r;
            });
  return r;
}

bool TnValidacoesContratoVerdeAmarelo::ExisteCPFAtivoOutrosContrato(int) const {
  ExigirCPF(CPFFunc);
  const pl::TDateTime hoje = pl::Now();
  bool r = false;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelectFuncPessoa(),
            pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(FDataAdmissao)),
                            pl::Variant::FromDate(pl::DateOf(pl::IncYear(hoje, -30))),
                            pl::Variant::FromDate(pl::DateOf(pl::IncYear(hoje, -17))), pl::Variant(CPFFunc)}),
            [&](const pl::TnClientDataSet& ds) {
              if (Data(ds, "DATAADM") != pl::DateOf(FDataAdmissao) || Int(ds, "CODIGOFUNCCONTR") == CodigoFuncContr)
                return true;
              const std::string texto = EmpresaAtiva(ds) +
                                        "fora das exceções do primeiro emprego, com data de Admissão igual ou "
                                        "superior ao cadastro em andamento." +
                                        kQuebra + kPergunta;
              r = RespondeuNao(texto);
              return !r;
            });
  return r;
}

bool TnValidacoesContratoVerdeAmarelo::ExisteCPFAtivoOutrosContratoEmExperiencia(int _ACodigoEmpresa) const {
  ExigirCPF(CPFFunc);
  bool r = false;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelectFuncPessoaEmExperiencia(),
            pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(FDataAdmissao)), pl::Variant(CPFFunc)}),
            [&](const pl::TnClientDataSet& ds) {
              if (FimExperiencia(ds) < pl::DateOf(FDataAdmissao) || Int(ds, "CODIGOFUNCCONTR") == CodigoFuncContr)
                return true;
              const std::string texto =
                  EmpresaAtiva(ds) + "Com Contrato de Experiência que poderá evoluir para o prazo indeterminado.";
              if (Int(ds, "CODIGOEMPRESA") == _ACodigoEmpresa) throw pl::Exception(texto);
              r = RespondeuNao(texto + kQuebra + kPergunta);
              return false;
            });
  return r;
}

bool TnValidacoesContratoVerdeAmarelo::GetCTVAPrimeiroEmprego() const {
  ExigirCPF(CPFFunc);
  bool r = true;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelectPrimeiroEmprego(CPFFunc, CodigoFuncContr), pl::Variant(),
            [&](const pl::TnClientDataSet& ds) {
              if (Int(ds, "CATEGESOCIAL") == 101 && Data(ds, "DATAADM") < FDataAdmissao) {
                // An experience contract still running does not count.
                if (FDataAdmissao > FimExperiencia(ds) || !Vazio(ds, "DATADEM")) r = false;
              } else if (FDataAdmissao > Data(ds, "DATAADM")) {
                r = false;
              }
              return r;
            });
  return r;
}

bool TnValidacoesContratoVerdeAmarelo::JaExisteContratoAtivo(int _ACodigoEmpresa) const {
  ExigirCPF(CPFFunc);
  bool r = false;
  Percorrer(TSQLVerdeAmarelo::GetSQLSelectContratosAtivos(_ACodigoEmpresa), pl::Variant(CPFFunc),
            [&](const pl::TnClientDataSet& ds) {
              r = Int(ds, "CODIGOFUNCCONTR") != CodigoFuncContr;
              return !r;
            });
  return r;
}

bool TnValidacoesContratoVerdeAmarelo::PossuiAdmisaoMesmaEmpresaSemRescisao() const {
  ExigirCPF(CPFFunc);
  bool r = false;
  Percorrer(
      TSQLVerdeAmarelo::GetSQLSelectContratoTipoVerdeAmareloSemRescisao(CodigoEmpresa, CPFFunc), pl::Variant(),
      [&](const pl::TnClientDataSet& ds) {
        const int cat = Int(ds, "CATEGESOCIAL");
        const bool aberto = Vazio(ds, "DATADEM");
        if ((cat == 103 || cat == 111 || cat == 201 || cat == 202) && aberto && Data(ds, "DATAADM") < FDataAdmissao) {
          r = true;
          return false;
        }
        if (cat == 101 && aberto && FDataAdmissao >= FimExperiencia(ds)) return false;
        return true;
      },
      10);
  return r;
}

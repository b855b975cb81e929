#pragma once
// Per-company calculation lock: CFGEMPRESAMOX.CODIGOUSUARIOCALCULANDO holds
// the user whose calculation runs for the company (null when none).
#include <memory>
#include <string>
#include <vector>

// A company found marked, with the user of the mark.
struct TnEmpresaCalulo {
  int CodigoEmpresa = 0;
  int CodigoUsuario = 0;
  std::string NomeUsuario;
};

class TnControleCalculo {
 public:
  // Reads the marks of the selection at once.
  explicit TnControleCalculo(const std::string& empresas);

  const std::string& Empresas() const { return FEmpresas; }
  // Stores the selection and reads its marks again.
  void SetEmpresas(const std::string& empresas);
  void VerificarEmpresas();

  const std::vector<TnEmpresaCalulo>& EmpresasBloqueadas() const { return FEmpresasBloqueadas; }
  bool TemEmpresasBloqueadas() const { return !FEmpresasBloqueadas.empty(); }
  // Marked companies grouped by user: "Usuário: 7-Ana\r\nEmpresas: [1, 2]".
  std::string EmpresasBloqueadasStr() const;

  // Marks every unmarked company of the selection for the current user, one
  // conditional update per company in one transaction. Returns the companies
  // whose update changed no row although the last reading found them free:
  // another run took them between that reading and the mark.
  std::vector<int> GravarEmpresas();
  // Clears the current user's marks on the selection, except on the companies
  // another run took before this one could mark them.
  void LiberarEmpresas();
  // Companies taken by another run at the last GravarEmpresas.
  const std::vector<int>& EmpresasTomadas() const { return FEmpresasTomadas; }

  std::string ToJson() const;

 private:
  std::string FEmpresas;
  std::vector<TnEmpresaCalulo> FEmpresasBloqueadas;
  std::vector<int> FEmpresasTomadas;
};
